// A designer's view of the difficulty curve: per floor, what is dealt and how hard its monsters
// hit a given hero and weapon. Used by the content report and by the balance checks.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "game/content/Definitions.h"

namespace game {

struct HeroStats {
    float health = 0;
    float attack = 0;
};

// Health and full attack of a hero with a weapon, both without upgrades.
HeroStats BaseStats(const Character& hero, const Weapon& weapon);

// One fight to the death: the monster strikes first in every exchange.
struct FightOutcome {
    int exchanges = 0;
    float damageTaken = 0;
};
FightOutcome Fight(const HeroStats& hero, float monsterHealth, float monsterAttack);

struct FloorSummary {
    std::string name;  // "D0_F3" or "Tutorial"
    int monsters = 0;
    int chests = 0;
    int traps = 0;
    int piles = 0;
    std::string boss;  // empty when none
    std::vector<std::string> quests;
    std::string strongest;  // the candidate monster that costs the hero most health
    float strongestHealth = 0;
    float strongestAttack = 0;
    FightOutcome strongestFight;
    // Fights of the deck on average over the spawn chances, plus the trap damage taken when each
    // trap is tried at its mean evasion chance (traps that cut health by a fraction count as that
    // fraction of the hero's full health).
    float expectedDamage = 0;
    FightOutcome bossFight;
};

FloorSummary SummariseFloor(const Level& level, const HeroStats& hero);

// The report table, one line per floor of the tutorial and the three dungeons.
void WriteFloorReport(std::ostream& out, const Definitions& defs, const HeroStats& hero);

}  // namespace game
