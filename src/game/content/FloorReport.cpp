/*
 * Turns level definitions into a table of how much health each floor costs a given hero.
 * WriteFloorReport gathers the tutorial and dungeon floors and prints one row for each from what
 * SummariseFloor returns. SummariseFloor runs the candidate monsters and the boss through Fight
 * and the candidate traps through TrapDamage, with ForWeighted supplying the share of each
 * candidate in the deck. Nothing is rolled, so the same definitions and hero give the same table.
 * Every fight and trap is worked out against the hero's full stats, and wounds do not carry over
 * from one to the next.
 */
#include "game/content/FloorReport.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace game {

namespace {

// A deal draws candidates uniformly and keeps them by their spawn chance, so the share of a
// candidate is proportional to its chance.
template <class Each>
void ForWeighted(const std::vector<const TileData*>& candidates, Each each) {
    float total = 0;
    for (const TileData* candidate : candidates) {
        total += candidate->SpawnChance();
    }
    // An empty list, or one whose chances are all 0, would divide by zero below, so the callback
    // is not run and the caller's sum stays 0. Otherwise chances of 100, 50 and 50 give shares of
    // 0.5, 0.25 and 0.25.
    if (total <= 0) {
        return;
    }
    for (const TileData* candidate : candidates) {
        each(*candidate, candidate->SpawnChance() / total);
    }
}

// Effects are matched by the exact strings "Damage" and "Turns", and a later entry of the same
// name overrides an earlier one. Trap names without a case of their own count as 0 damage.
float TrapDamage(const TrapData& trap, const HeroStats& hero) {
    int turns = 0;
    float damage = 0;
    for (const TrapAffectData& affect : trap.AffectDatas()) {
        if (affect.affectName == "Damage") {
            damage = static_cast<float>(affect.affectValue);
        } else if (affect.affectName == "Turns") {
            turns = affect.affectValue;
        }
    }
    switch (trap.TrapName()) {
        case TrapName::PressureTrap:
        case TrapName::HandfulOfGunpowder:
        case TrapName::GunpowderBarrel:
        case TrapName::TNT:
            return static_cast<float>(trap.AffectDatas().front().affectValue);
        case TrapName::Snare:
            // A snare hurts once per turn: damage 4 over 3 turns gives 12. Without a "Turns" entry
            // it still counts as one turn.
            return damage * static_cast<float>(std::max(turns, 1));
        case TrapName::Precipice:
            // Health is floored before halving, so 25.8 health loses 12.5.
            return std::floor(hero.health) / 2;
        case TrapName::Abyss:
            return hero.health;
        default:
            return 0;
    }
}

}  // namespace

HeroStats BaseStats(const Character& hero, const Weapon& weapon) {
    HeroStats stats{hero.CharacterHealth(), hero.CharacterDamage() + weapon.WeaponDamage()};
    // Heroes are compared by address, so the hero passed in must be the same object the weapon
    // refers to, not a copy. The bonus is added per matching entry, so a hero listed twice gets it
    // twice.
    for (const Character* bonus : weapon.BonusAppliedCharacters()) {
        if (bonus == &hero) {
            stats.attack += static_cast<float>(weapon.BonusDamage());
        }
    }
    return stats;
}

// A part exchange counts as a whole one: 10 health against attack 3 takes 4 exchanges, and a
// monster with attack 2 then deals 8. A hero who cannot hurt the monster gets infinite damage with
// 0 exchanges, which ranks above every finite fight.
FightOutcome Fight(const HeroStats& hero, float monsterHealth, float monsterAttack) {
    if (hero.attack <= 0) {
        return {0, INFINITY};
    }
    const int exchanges = static_cast<int>(std::ceil(monsterHealth / hero.attack));
    return {exchanges, static_cast<float>(exchanges) * monsterAttack};
}

FloorSummary SummariseFloor(const Level& level, const HeroStats& hero) {
    FloorSummary summary;
    summary.name = level.AssetName();
    summary.monsters = level.MonstersCount();
    summary.chests = level.ChestsCount();
    summary.traps = level.TrapsCount();
    summary.piles = level.PilesCount();
    for (const QuestData* quest : level.QuestDatas()) {
        summary.quests.push_back(quest->AssetName());
    }
    float perMonster = 0;
    for (const TileData* candidate : level.MonstersDatas()) {
        const auto& monster = static_cast<const MonsterData&>(*candidate);
        const FightOutcome fight = Fight(hero, monster.Health(), monster.Attack());
        // The empty name marks that nothing has been chosen yet, so the first candidate is taken
        // even if it deals no damage. On a tie the earlier candidate stays.
        if (summary.strongest.empty() || fight.damageTaken > summary.strongestFight.damageTaken) {
            summary.strongest = monster.AssetName();
            summary.strongestHealth = monster.Health();
            summary.strongestAttack = monster.Attack();
            summary.strongestFight = fight;
        }
    }
    ForWeighted(level.MonstersDatas(), [&](const TileData& tile, float share) {
        const auto& monster = static_cast<const MonsterData&>(tile);
        perMonster += share * Fight(hero, monster.Health(), monster.Attack()).damageTaken;
    });
    float perTrap = 0;
    ForWeighted(level.TrapsDatas(), [&](const TileData& tile, float share) {
        const auto& trap = static_cast<const TrapData&>(tile);
        // Dividing by 200 takes the mean of the two percentages and turns it into a fraction in
        // one step: 20 and 60 give 0.4, so 60% of the damage is counted.
        const float evaded = (trap.EvasionMinChance() + trap.EvasionMaxChance()) / 200.0f;
        perTrap += share * TrapDamage(trap, hero) * (1.0f - evaded);
    });
    // The averages per card are scaled by the number of cards dealt. The boss fight is kept apart
    // in bossFight and is not part of this sum.
    summary.expectedDamage = perMonster * static_cast<float>(level.MonstersCount()) +
                             perTrap * static_cast<float>(level.TrapsCount());
    // A null boss pointer stays null through the cast, which leaves the boss name empty, and
    // WriteFloorReport then prints a blank cell.
    if (const auto* boss = static_cast<const MonsterData*>(level.BossData())) {
        summary.boss = boss->AssetName();
        summary.bossFight = Fight(hero, boss->Health(), boss->Attack());
    }
    return summary;
}

void WriteFloorReport(std::ostream& out, const Definitions& defs, const HeroStats& hero) {
    out << "hero health " << hero.health << ", attack " << hero.attack << "\n";
    out << std::left << std::setw(9) << "floor" << std::setw(14) << "M/C/T/P" << std::setw(28)
        << "strongest (H/A)" << std::setw(10) << "exch/dmg" << std::setw(9) << "exp.dmg"
        << std::setw(22) << "boss exch/dmg"
        << "quests\n";
    // The tutorial pointer is dereferenced in the loop below, so it must be set before the report
    // is written.
    std::vector<const Level*> floors{defs.Tuning().tutorial};
    for (int d = 0; d < 3; ++d) {
        floors.insert(floors.end(), defs.DungeonLevels(d).begin(), defs.DungeonLevels(d).end());
    }
    for (const Level* level : floors) {
        const FloorSummary s = SummariseFloor(*level, hero);
        std::ostringstream counts;
        counts << s.monsters << "/" << s.chests << "/" << s.traps << "/" << s.piles;
        std::ostringstream strongest;
        strongest << s.strongest << " (" << s.strongestHealth << "/" << s.strongestAttack << ")";
        std::ostringstream fight;
        fight << s.strongestFight.exchanges << "/" << s.strongestFight.damageTaken;
        std::ostringstream boss;
        if (!s.boss.empty()) {
            boss << s.boss << " " << s.bossFight.exchanges << "/" << s.bossFight.damageTaken;
        }
        std::ostringstream quests;
        for (const std::string& quest : s.quests) {
            quests << (quests.tellp() > 0 ? "," : "") << quest;
        }
        // A width applies to the next item written and no further, so cells made of several values
        // are first built as strings. The widths must match those of the header row.
        out << std::setw(9) << s.name << std::setw(14) << counts.str() << std::setw(28)
            << strongest.str() << std::setw(10) << fight.str() << std::setw(9) << std::fixed
            << std::setprecision(1) << s.expectedDamage << std::defaultfloat << std::setw(22)
            << boss.str() << quests.str() << "\n";
    }
}

}  // namespace game
