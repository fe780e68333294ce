// Checks of the card definitions, the quests and the floors.
#include <array>
#include <set>
#include <string_view>

#include "game/content/ContentChecks.h"

namespace game {

namespace {

// Turns a field and an index into a path for the error text: spawnLevels and 2 give
// spawnLevels[2]. The unnamed namespace keeps this helper local to its source file, so the one of
// the same name beside CheckTuning does not clash with it.
std::string Element(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// The asset names the text catalogue matches; a missing one would keep its card untranslated.
constexpr std::array<std::string_view, 16> kMonsters = {"SkeletonWithKnife",
                                                        "SkeletonWithBaton",
                                                        "SkeletonWithSword",
                                                        "SkeletonWithBow",
                                                        "SkeletonWithSwordAndShield",
                                                        "SkeletonWithBowAndHelmet",
                                                        "GoblinWithBaton",
                                                        "GoblinWithKnife",
                                                        "GoblinWarrior",
                                                        "Troll",
                                                        "LostSoul",
                                                        "Ghost",
                                                        "Bat",
                                                        "Vampire",
                                                        "BoneWorm",
                                                        "ScavengerWorm"};
// CheckCards requires the boss flag on these names and forbids it on those in kMonsters, so a name
// belongs in one list only.
constexpr std::array<std::string_view, 3> kBosses = {"Dungeon1Boss", "Dungeon2Boss",
                                                     "Dungeon3Boss"};
constexpr std::array<std::string_view, 3> kChests = {"ChestSmall", "ChestNormal", "ChestBig"};
constexpr std::array<std::string_view, 4> kPiles = {"BonesPile", "Briefcase", "Crack", "Dugout"};
// Pairs each trap asset with the rule it must follow. The relation is not one to one: the three
// PressureTrap assets look different but share one rule. A new entry also needs the array size
// raised, or the list no longer compiles.
constexpr std::array<std::pair<std::string_view, TrapName>, 12> kTraps = {{
    {"Slime", TrapName::Slime},
    {"SlimePuddle", TrapName::SlimePuddle},
    {"PressureTrap_Boulder", TrapName::PressureTrap},
    {"PressureTrap_Darts", TrapName::PressureTrap},
    {"PressureTrap_Spears", TrapName::PressureTrap},
    {"LiftingLoop", TrapName::LiftingLoop},
    {"Snare", TrapName::Snare},
    {"Precipice", TrapName::Precipice},
    {"Abyss", TrapName::Abyss},
    {"HandfulOfGunpowder", TrapName::HandfulOfGunpowder},
    {"GunpowderBarrel", TrapName::GunpowderBarrel},
    {"TNT", TrapName::TNT},
}};

// T is given by the caller and decides which kind of asset is looked up, while N follows from the
// array. A missing name throws ContentError directly with the file it belongs in, because there is
// no asset that Fail could point to.
template <class T, std::size_t N>
void RequireNames(const DefinitionsBuilder& builder, const std::array<std::string_view, N>& names,
                  const char* file, const char* kind) {
    for (const std::string_view name : names) {
        if (builder.defs.Find<T>(name) == nullptr) {
            throw ContentError(builder.FileNamed(file), std::string(name), "asset",
                               std::string("missing ") + kind);
        }
    }
}

// These traps use the first entry of their affect list whatever its name. Slime, LiftingLoop and
// Snare are left out because TurnsController looks their values up by name, and a missing one
// counts as 0 there.
bool TakesDamageParameter(TrapName name) {
    return name == TrapName::PressureTrap || name == TrapName::HandfulOfGunpowder ||
           name == TrapName::GunpowderBarrel || name == TrapName::TNT;
}

// Joins every card list so that the merge rules can be checked in one loop. A new kind of card has
// to be added here, or its merge results go unchecked. A card found in two lists is merely checked
// twice.
std::vector<const TileData*> AllTiles(const Definitions& defs) {
    std::vector<const TileData*> tiles;
    const TileModelsHolder& holder = defs.ModelsHolder();
    tiles.insert(tiles.end(), holder.allMonsters.begin(), holder.allMonsters.end());
    tiles.insert(tiles.end(), holder.allBosses.begin(), holder.allBosses.end());
    tiles.insert(tiles.end(), holder.allChests.begin(), holder.allChests.end());
    tiles.insert(tiles.end(), holder.allTraps.begin(), holder.allTraps.end());
    tiles.insert(tiles.end(), holder.allPiles.begin(), holder.allPiles.end());
    tiles.insert(tiles.end(), holder.allNPCs.begin(), holder.allNPCs.end());
    tiles.insert(tiles.end(), holder.allQuestMonsters.begin(), holder.allQuestMonsters.end());
    tiles.insert(tiles.end(), defs.Coins().begin(), defs.Coins().end());
    tiles.insert(tiles.end(), defs.Drinkables().begin(), defs.Drinkables().end());
    return tiles;
}

// Names the level field that holds the candidates of a kind. The default stands for piles, so a
// further kind passed to CheckDealable needs its own case to be reported correctly.
const char* KindListName(TileType kind) {
    switch (kind) {
        case TileType::Monster:
            return "monsterDatas";
        case TileType::Chest:
            return "chestsDatas";
        case TileType::Trap:
            return "trapsDatas";
        default:
            return "pilesDatas";
    }
}

// A count of 0 or less deals nothing, so an empty candidate list is fine then. Otherwise one
// candidate with a chance above 0 is enough: chances 0 and 5 pass, while 0 and 0 fail, as does an
// empty list.
void CheckDealable(const DefinitionsBuilder& builder, const Level& level, const char* countField,
                   int count, const std::vector<const TileData*>& candidates, TileType kind) {
    if (count <= 0) {
        return;
    }
    for (const TileData* candidate : candidates) {
        if (candidate->spawnChance > 0) {
            return;
        }
    }
    builder.Fail(level, countField,
                 std::to_string(count) + " " + std::string(EnumName(kind)) +
                     " cards to deal but no candidate in " + KindListName(kind) +
                     " has a spawn chance above 0");
}

}  // namespace

void CheckCards(const DefinitionsBuilder& builder) {
    const Definitions& defs = builder.defs;
    // These four calls come first because the loops below dereference the result of Find for the
    // same names without a null test.
    RequireNames<MonsterData>(builder, kMonsters, "Monsters.json", "monster");
    RequireNames<MonsterData>(builder, kBosses, "Monsters.json", "boss");
    RequireNames<ChestData>(builder, kChests, "Chests.json", "chest");
    RequireNames<PileData>(builder, kPiles, "Piles.json", "pile");
    for (const std::string_view name : kMonsters) {
        if (defs.Find<MonsterData>(name)->IsBoss()) {
            builder.Fail(*defs.Find(name), "boss", "a monster of the floors, not a boss");
        }
    }
    for (const std::string_view name : kBosses) {
        if (!defs.Find<MonsterData>(name)->IsBoss()) {
            builder.Fail(*defs.Find(name), "boss", "a floor boss must set boss");
        }
    }
    for (const auto& [name, rule] : kTraps) {
        const auto* trap = defs.Find<TrapData>(name);
        if (trap == nullptr) {
            throw ContentError(builder.FileNamed("Traps.json"), std::string(name), "asset",
                               "missing trap");
        }
        // Checks the rule behind the name: an asset called TNT that follows another trap's rule
        // would be found by name and still behave as something else.
        if (trap->TrapName() != rule) {
            builder.Fail(*trap, "trapName", "must be " + std::string(EnumName(rule)));
        }
    }
    // Covers every trap in the definitions, including those not named in kTraps. The first entry
    // would otherwise be read from an empty list.
    for (const TrapData* trap : defs.Traps()) {
        if (TakesDamageParameter(trap->TrapName()) && trap->AffectDatas().empty()) {
            builder.Fail(*trap, "affectDatas", "this trap deals the value of its first entry");
        }
    }
    for (const TileData* tile : AllTiles(defs)) {
        // A null result means that the card has no merge, which is allowed for every kind.
        const TileData* merged = tile->MergedObject();
        if (merged == nullptr) {
            continue;
        }
        const TileType kind = merged->TileType();
        if (kind != TileType::Monster && kind != TileType::Chest && kind != TileType::Trap &&
            kind != TileType::Pile) {
            builder.Fail(*tile, "mergeData",
                         "asset \"" + merged->AssetName() + "\" is a " +
                             std::string(EnumName(kind)) +
                             "; cards merge only into a Monster, Chest, Trap or Pile");
        }
        // The kind test above lets any Monster through, and bosses are monsters too, so they need
        // this test of their own. A chest, trap or pile gives null at the cast and passes.
        const auto* monster = dynamic_cast<const MonsterData*>(merged);
        if (monster != nullptr && monster->IsBoss()) {
            builder.Fail(*tile, "mergeData", "a merge never makes a boss");
        }
    }
    for (const NPCdata* npc : defs.NPCs()) {
        // The NPC and its quest must point at each other. This catches an NPC whose quest names
        // someone else; CheckQuests covers the opposite case, a quest whose NPC gives another
        // quest.
        if (npc->QuestData()->NpcData() != npc) {
            builder.Fail(*npc, "questData",
                         "quest \"" + npc->QuestData()->AssetName() + "\" names another NPC");
        }
    }
    for (const QuestMonsterData* monster : defs.QuestMonsters()) {
        const QuestData* quest = monster->QuestData();
        // Just these two quest classes own a monster. For any other class own stays null, which
        // never equals the monster, so the mismatch below is reported.
        const auto* kill = dynamic_cast<const QuestKillMonster*>(quest);
        const auto* transform = dynamic_cast<const QuestMonsterTransform*>(quest);
        const TileData* own = kill != nullptr        ? kill->MonsterData()
                              : transform != nullptr ? transform->MonsterData()
                                                     : nullptr;
        if (own != monster) {
            builder.Fail(*monster, "questData",
                         "quest \"" + quest->AssetName() + "\" does not deal this monster");
        }
    }
}

void CheckQuests(const DefinitionsBuilder& builder) {
    const Definitions& defs = builder.defs;
    std::set<QuestName> seen;
    for (const QuestData* quest : defs.Quests()) {
        // insert returns false in second when the identity is already in the set, so the later of
        // two equal quests is the one reported. The set is then used again for the completeness
        // test below.
        if (!seen.insert(quest->QuestID()).second) {
            builder.Fail(*quest, "questID", "two quests share this identity");
        }
        if (quest->NpcData()->QuestData() != quest) {
            builder.Fail(*quest, "npcData",
                         "NPC \"" + quest->NpcData()->AssetName() + "\" gives another quest");
        }
        if (const auto* kill = dynamic_cast<const QuestKillMonster*>(quest)) {
            // The chance belongs to the monster card, but the quest is the one reported, as it
            // could not be completed without that card.
            if (kill->MonsterData()->spawnChance <= 0) {
                builder.Fail(*quest, "monsterData", "a quest monster that is never dealt");
            }
        }
    }
    // Starts at 1, so a quest with identity 0 is not demanded. Together with the duplicate test,
    // every later identity belongs to exactly one quest.
    for (std::size_t i = 1; i < EnumCount<QuestName>(); ++i) {
        if (seen.count(static_cast<QuestName>(i)) == 0) {
            throw ContentError(builder.FileNamed("Quests.json"),
                               std::string(EnumName(static_cast<QuestName>(i))), "questID",
                               "no quest has this identity");
        }
    }
}

// Checks each level by itself, then each kill quest against the dungeon floors. The set of dungeon
// floors separates them from the tutorial: the boss rule applies to dungeon floors alone, and a
// floor with no BossData passes it.
void CheckFloors(const DefinitionsBuilder& builder) {
    const Definitions& defs = builder.defs;
    const GameTuning& tuning = defs.Tuning();
    std::set<const Level*> dungeonFloors;
    // Gathers the floors of all three dungeons by pointer. A level outside this set must be the
    // tutorial, or it is reported as belonging nowhere.
    for (int d = 0; d < 3; ++d) {
        dungeonFloors.insert(defs.DungeonLevels(d).begin(), defs.DungeonLevels(d).end());
    }
    for (const Level* level : defs.Levels()) {
        if (level != tuning.tutorial && dungeonFloors.count(level) == 0) {
            builder.Fail(*level, "asset", "not listed as the tutorial or a dungeon floor");
        }
        CheckDealable(builder, *level, "monstersCount", level->MonstersCount(),
                      level->MonstersDatas(), TileType::Monster);
        CheckDealable(builder, *level, "chests", level->ChestsCount(), level->ChestsDatas(),
                      TileType::Chest);
        CheckDealable(builder, *level, "traps", level->TrapsCount(), level->TrapsDatas(),
                      TileType::Trap);
        CheckDealable(builder, *level, "piles", level->PilesCount(), level->PilesDatas(),
                      TileType::Pile);
        // Consecutive monsters must differ, so a list of several needs two that can be dealt.
        if (level->MonstersDatas().size() >= 2) {
            // A set counts a monster listed twice once: Bat and Bat make a list of two but only
            // one dealable monster, so the floor fails. So does Bat with a Troll whose chance is
            // 0. A list with a single entry is not held to this rule.
            std::set<const TileData*> dealable;
            for (const TileData* monster : level->MonstersDatas()) {
                if (monster->spawnChance > 0) {
                    dealable.insert(monster);
                }
            }
            if (dealable.size() < 2) {
                builder.Fail(*level, "monsterDatas",
                             "a list of several monsters needs two different ones with a spawn "
                             "chance above 0, or consecutive monsters cannot differ");
            }
        }
        const int chapters = static_cast<int>(tuning.storyPages.size());
        // Has to come before the page count is read, because the chapter is used as an index into
        // storyPages right after.
        if (level->AssignedChapter() < 0 || level->AssignedChapter() >= chapters) {
            builder.Fail(*level, "assignedChapter",
                         "no story chapter " + std::to_string(level->AssignedChapter()));
        }
        const int pages = tuning.storyPages[static_cast<std::size_t>(level->AssignedChapter())];
        // With 4 pages the accepted numbers run from -1 to 3. For a chapter with no pages, -1 is
        // the only one left.
        if (level->ChapterTextNumber() < -1 || level->ChapterTextNumber() >= pages) {
            builder.Fail(*level, "chapterTextNumber",
                         "chapter " + std::to_string(level->AssignedChapter()) + " has " +
                             std::to_string(pages) + " pages");
        }
        // A dungeon floor keeps its boss waiting until the board is empty; only a card marked
        // as a boss clears that wait when it dies. The tutorial deals its "boss" as a card.
        if (dungeonFloors.count(level) != 0 && level->BossData() != nullptr &&
            !static_cast<const MonsterData*>(level->BossData())->IsBoss()) {
            builder.Fail(*level, "bossData",
                         "asset \"" + level->BossData()->AssetName() + "\" is not a boss");
        }
    }
    // A kill quest's monster is dealt for sure only on the last floor it lists.
    for (const QuestData* quest : defs.Quests()) {
        const auto* kill = dynamic_cast<const QuestKillMonster*>(quest);
        if (kill == nullptr) {
            continue;
        }
        // back() needs a list with at least one entry. Earlier floors are not checked, since
        // missing the quest there still leaves a later chance.
        const int lastFloor = kill->SpawnLevels().back();
        bool reachable = false;
        for (int d = 0; d < 3; ++d) {
            const auto& floors = defs.DungeonLevels(d);
            // Floors are numbered from 1, so floor 3 is index 2. A dungeon with only two floors is
            // skipped, which keeps the index in range.
            if (lastFloor <= static_cast<int>(floors.size())) {
                const auto& listed = floors[static_cast<std::size_t>(lastFloor - 1)]->QuestDatas();
                reachable =
                    reachable || std::find(listed.begin(), listed.end(), quest) != listed.end();
            }
        }
        // One dungeon listing the quest on that floor is enough; the other two need not. The
        // reported index is that of the last spawnLevels entry, the one that was looked up.
        if (!reachable) {
            builder.Fail(*quest, Element("spawnLevels", kill->SpawnLevels().size() - 1),
                         "no dungeon floor " + std::to_string(lastFloor) + " lists this quest");
        }
    }
}

}  // namespace game
