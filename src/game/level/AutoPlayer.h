// A plain player for soak runs, benchmarks and balance reports: plays floors of the running game
// through the same taps a player makes (cards, then window buttons), one JSON line per floor.
// A floor where nothing changes for a minute of play is a soft-lock: it reports what was on
// screen and stops.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace game {

class Tile;

class AutoPlayer {
public:
    AutoPlayer(engine::World& world, std::ostream& out) : world(world), out(out) {}

    // Plays `floors` floors; 0 when they all ended, 3 on a soft-lock.
    int Run(int floors);

    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kStuckAfter = 60;
    // The share of full health at or below which the bot drinks from the bag.
    static constexpr float kDrinkBelow = 0.4f;

private:
    // One tap or none for this frame.
    void Act();
    // Casts a spell when it is worth it (AutoPlayerSpells.cpp); true when it tapped.
    bool CastSpell();
    // Drinks a potion from the bag when the hero is low, the one that wastes least
    // (AutoPlayerSpells.cpp); true when one was drunk.
    static bool DrinkFromBag();
    // Puts owned spells into free slots, as a player does in the spell window between floors.
    static void FillSpellSlots();
    // Takes the menu's reward and prompt and goes on to the saved floor through level select
    // (AutoPlayerMenu.cpp); true while the menu is up.
    bool ActInMenu();
    // Answers the end-of-floor panels and adverts; true when one of them was up.
    bool ActOnPanels();
    // The floor has ended for good: won, or lost with no spin of the wheel left to try.
    bool FloorOver() const;
    std::string Signature() const;
    std::string Screen() const;

    engine::World& world;
    std::ostream& out;
    // The monster the chosen fireball is meant for.
    engine::Ref<Tile> spellTarget;
    // The advert spin was asked for on this lose panel (it may not load).
    bool advertTried = false;
    // The floor's end line has been written.
    bool reportedEnd = false;
};

struct AutoplaySettings {
    std::optional<std::filesystem::path> saveFolder;
    std::filesystem::path dataFolder;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> language;
    int floors = 1;
    // Where to start instead of the saved floor (dungeon, floor).
    std::optional<std::pair<int, int>> floor;
};

// Runs the game headless (no window, no sound device) over the saved progress and plays.
int RunAutoplay(const AutoplaySettings& settings);

}  // namespace game
