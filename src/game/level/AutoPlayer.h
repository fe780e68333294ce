// A plain player for soak runs, benchmarks and balance reports: plays floors of the running game
// through the same taps a player makes (cards, then window buttons), one JSON line per floor.
// After every frame it checks the board's rules (BoardWatch): a quiet board with no card to tap,
// or a card counted twice, stops it at once with a report, as does a floor where nothing changes
// for a minute of play. With a careless player beside it, it is the hostile-play soak.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "game/level/BoardWatch.h"

namespace engine {
class World;
}

namespace game {

class CarelessPlayer;
class Recorder;
class Tile;

class AutoPlayer {
public:
    AutoPlayer(engine::World& world, std::ostream& out) : world(world), out(out) {}

    // Plays `floors` floors; 0 when they all ended, 3 on a soft-lock or a broken board rule.
    int Run(int floors);

    // Pranks between the moves (nullptr: none); it must outlive the run.
    void PlayCarelessly(CarelessPlayer* pranks) { careless = pranks; }
    // Writes the run down for a replay (nullptr: not); it must outlive the run.
    void RecordTo(Recorder* to) { recorder = to; }

    // Puts owned spells into free slots, as a player does in the spell window between floors.
    static void FillSpellSlots();
    // Drinks a potion from the bag when the hero is low, the one that wastes least
    // (AutoPlayerSpells.cpp); true when one was drunk. A replay repeats it where it was noted.
    static bool DrinkFromBag();

    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kStuckAfter = 60;
    // The share of full health at or below which the bot drinks from the bag.
    static constexpr float kDrinkBelow = 0.4f;

private:
    // One tap or none for this frame.
    void Act();
    // Casts a spell when it is worth it (AutoPlayerSpells.cpp); true when it tapped.
    bool CastSpell();
    // Takes the menu's reward and prompt and goes on to the saved floor through level select
    // (AutoPlayerMenu.cpp); true while the menu is up.
    bool ActInMenu();
    // Answers the end-of-floor panels and adverts; true when one of them was up.
    bool ActOnPanels();
    // The floor has ended for good: won, or lost with no spin of the wheel left to try.
    bool FloorOver() const;
    std::string Signature() const;
    // Ends the run with `result`, closing the recording.
    int Stop(int result);
    std::string Screen() const;

    engine::World& world;
    std::ostream& out;
    // The monster the chosen fireball is meant for.
    engine::Ref<Tile> spellTarget;
    // The advert spin was asked for on this lose panel (it may not load).
    bool advertTried = false;
    // The floor's end line has been written.
    bool reportedEnd = false;
    CarelessPlayer* careless = nullptr;
    Recorder* recorder = nullptr;
    BoardWatch watch;
    // Frames a window the bot does not answer has been on top (a careless player's doing).
    int unknownWindowFrames = 0;
};

struct AutoplaySettings {
    std::optional<std::filesystem::path> saveFolder;
    std::filesystem::path dataFolder;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> language;
    int floors = 1;
    // Where to start instead of the saved floor (dungeon, floor).
    std::optional<std::pair<int, int>> floor;
    // Play carelessly between the moves.
    bool careless = false;
    // Write the run down here for a replay.
    std::optional<std::filesystem::path> record;
    std::string ads = "house";
};

// Runs the game headless (no window, no sound device) over the saved progress and plays.
int RunAutoplay(const AutoplaySettings& settings);

}  // namespace game
