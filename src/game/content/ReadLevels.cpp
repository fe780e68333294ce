// Readers of the floors, the tuned scene numbers and the daily reward cycle.
#include <string>

#include "game/content/DefinitionReaders.h"

namespace game {

namespace {

// Names one entry of a list for error messages, with the index counted from 0: field swords and
// index 2 give swords[2].
std::string Element(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// A candidate list of a floor: every entry must be a card definition of the list's kind.
template <class T>
std::vector<const TileData*> ReadCandidates(DefinitionsBuilder& builder, FieldReader& reader,
                                            const std::string& field, TileType kind) {
    // T and kind serve only for checking; the result holds base pointers in list order, and an
    // asset named twice gives two entries.
    std::vector<const TileData*> candidates;
    const std::vector<std::string> names = reader.StringArray(field);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto* tile =
            builder.Resolve<TileData>(reader, Element(field, i), names[i], "a card definition");
        // The declared tile type and the C++ class are separate facts, so both must fit: a card
        // marked Monster but built as another class is refused too.
        if (tile->TileType() != kind || dynamic_cast<const T*>(tile) == nullptr) {
            reader.Fail(Element(field, i), "asset \"" + names[i] + "\" is a " +
                                               std::string(EnumName(tile->TileType())) +
                                               ", not a " + std::string(EnumName(kind)));
        }
        // Compiled for the monster list only. The static_cast holds because the dynamic_cast above
        // has proved the class, so this check must stay after it. IsBoss also relies on the
        // monster's boss field having been read.
        if constexpr (std::is_same_v<T, MonsterData>) {
            // Killing a boss card clears the floor's waiting boss, so bosses are never dealt.
            if (static_cast<const MonsterData*>(tile)->IsBoss()) {
                reader.Fail(Element(field, i),
                            "asset \"" + names[i] + "\" is a boss; bosses belong in bossData");
            }
        }
        candidates.push_back(tile);
    }
    return candidates;
}

int ReadCount(FieldReader& reader, const std::string& field) {
    const int count = reader.Int(field);
    if (count < 0) {
        reader.Fail(field, "count below 0");
    }
    return count;
}

// Unlike in ReadCandidates, the class is the only demand on an entry. List order is kept, which
// the weapon families need for their display order.
template <class T>
std::vector<const T*> ReadRefs(DefinitionsBuilder& builder, FieldReader& reader,
                               const std::string& field, const char* kind) {
    std::vector<const T*> refs;
    const std::vector<std::string> names = reader.StringArray(field);
    for (std::size_t i = 0; i < names.size(); ++i) {
        refs.push_back(builder.Resolve<T>(reader, Element(field, i), names[i], kind));
    }
    return refs;
}

// Finishes the reader itself, so x and y are the only fields read from a point. The braces fix the
// order: x is read before y.
BoardPoint ReadPoint(FieldReader& reader) {
    BoardPoint point{reader.Float("x"), reader.Float("y")};
    reader.Finish();
    return point;
}

}  // namespace

void ReadLevel(DefinitionsBuilder& builder, FieldReader& reader, Level& level) {
    level.level = reader.Int("level");
    level.assignedChapter = reader.Int("assignedChapter");
    level.chapterTextNumber = reader.Int("chapterTextNumber");
    level.backImg = reader.String("backImg");
    level.lastFloor = reader.Bool("lastFloor");
    level.shuffleCount = reader.Int("shuffleCount");
    level.shuffleSpeed = reader.Float("shuffleSpeed");
    if (level.shuffleCount < 1) {
        reader.Fail("shuffleCount", "a floor needs at least one shuffle pass");
    }
    // shuffleSpeed is a duration, so a larger value means a slower pass.
    if (level.shuffleSpeed <= 0) {
        reader.Fail("shuffleSpeed", "a shuffle pass needs a duration above 0");
    }
    level.cards = ReadCount(reader, "cards");
    level.monstersCount = ReadCount(reader, "monstersCount");
    level.chests = ReadCount(reader, "chests");
    level.traps = ReadCount(reader, "traps");
    level.piles = ReadCount(reader, "piles");
    // The four candidate lists go through ReadCandidates, which holds each to its kind of card;
    // quests are not cards and take the plain ReadRefs.
    level.monsterDatas =
        ReadCandidates<MonsterData>(builder, reader, "monsterDatas", TileType::Monster);
    level.chestsDatas = ReadCandidates<ChestData>(builder, reader, "chestsDatas", TileType::Chest);
    level.trapsDatas = ReadCandidates<TrapData>(builder, reader, "trapsDatas", TileType::Trap);
    level.pilesDatas = ReadCandidates<PileData>(builder, reader, "pilesDatas", TileType::Pile);
    level.questDatas = ReadRefs<QuestData>(builder, reader, "questDatas", "a quest");
    // Whether it must be marked as a boss depends on where the floor is used (checked later).
    level.bossData = builder.Ref<MonsterData>(reader, "bossData", "a monster", false);
}

// No fallback is passed for the numbers here, so the initial values in GameTuning, such as 2
// opened cards per turn, are not offered as defaults.
void ReadTuning(DefinitionsBuilder& builder, FieldReader& reader, GameTuning& tuning) {
    tuning.maxOpenedCardsPerTurn = reader.Int("maxOpenedCardsPerTurn");
    tuning.maxAppliedCardsPerTurn = reader.Int("maxAppliedCardsPerTurn");
    // Appending in list order is what makes index 4, where the boss enters, the fifth point of the
    // data.
    for (FieldReader& point : reader.Objects("tilesPositions")) {
        tuning.tilesPositions.push_back(ReadPoint(point));
    }
    // ReadPoint takes its reader by non-const reference, so the nested reader needs a named
    // variable; a temporary would not bind.
    FieldReader deck = reader.Object("tileMoveStartPos");
    tuning.tileMoveStartPos = ReadPoint(deck);
    tuning.agilityPotionPrice = reader.Int("agilityPotionPrice", std::nullopt, kCount);
    tuning.spinCoinPrice = reader.Int("spinCoinPrice", std::nullopt, kCount);
    tuning.prize = reader.IntArray("prize");
    tuning.chances = reader.IntArray("chances", true, kPercent);
    tuning.chestsDatas = ReadRefs<ChestData>(builder, reader, "chestsDatas", "a chest");
    tuning.pricesCoinsValues = reader.IntArray("pricesCoinsValues", true, kCount);
    tuning.tutorial = builder.Ref<Level>(reader, "tutorial", "a floor", true);
    tuning.dungeon1Levels = ReadRefs<Level>(builder, reader, "dungeon1Levels", "a floor");
    tuning.dungeon2Levels = ReadRefs<Level>(builder, reader, "dungeon2Levels", "a floor");
    tuning.dungeon3Levels = ReadRefs<Level>(builder, reader, "dungeon3Levels", "a floor");
    tuning.swords = ReadRefs<Weapon>(builder, reader, "swords", "a weapon");
    tuning.bows = ReadRefs<Weapon>(builder, reader, "bows", "a weapon");
    tuning.staffs = ReadRefs<Weapon>(builder, reader, "staffs", "a weapon");
    tuning.storyBacks = reader.StringArray("storyBacks");
    tuning.storyPages = reader.IntArray("storyPages");
}

// Looking up the base class DataAsset lets one field name either an item or a chest. The count has
// its own lower bound of 1 and shares the upper one with kCount. Finish is not called here, so the
// reader is still open on return.
DailyRewardItem ReadDailyReward(DefinitionsBuilder& builder, FieldReader& reader) {
    DailyRewardItem reward;
    reward.item = builder.Ref<DataAsset>(reader, "item", "an item or a chest", true);
    reward.count = reader.Int("count", std::nullopt, {1, kCount.max});
    return reward;
}

}  // namespace game
