// A run written down as JSON lines: how it started (seed, screen, language, adverts, the day,
// the progress it began from), then every input with the frame it came before (taps with the
// object they hit, the back key, the wheel, focus changes) and what a bot did between floors,
// and at each floor's start and end the board's signature. Played back headless at 1/60 s a
// frame, the same lines give the same game; a replay stops at the first check that differs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/services/Prefs.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace game {

class LevelManager;

struct RecordingStart {
    std::uint64_t seed = 0;
    // Window pixels, as the front end gave them to the screen.
    float screenWidth = 1080;
    float screenHeight = 1920;
    std::string language = "en";
    std::string ads = "house";
    int year = 2024;
    int dayOfYear = 1;
    // The floor the run was started on, skipping the menu.
    std::optional<std::pair<int, int>> floor;
    // The progress it began from; none when the store could not list it.
    std::vector<std::pair<std::string, engine::Prefs::Value>> prefs;
};

// Says when a floor changes phase (dealt and in play, won, lost, played on after a revive),
// with the board's signature at that moment.
class FloorChecks {
public:
    std::optional<std::string> AfterFrame();
    // What the game holds now: the floor, the board's cards, the hero, the coins.
    static std::string Signature();

private:
    engine::Ref<LevelManager> floor;
    int phase = -1;
};

class Recorder {
public:
    // Writes the first line; `out` must outlive the recorder.
    Recorder(std::ostream& out, const RecordingStart& start);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Writes down what reaches `input` from now on, until the recorder goes.
    void Listen(engine::Input& input);
    // The window lost or got back the focus (nothing runs while it is away).
    void Focus(bool focused);
    // The window's drawable size changed (the replay sets the same screen).
    void Screen(float pixelsW, float pixelsH);
    // A bot's move that is no input, to be made again at this frame: `what` and its argument.
    void Note(const std::string& what, bool argument);
    // After each frame: the floor checks.
    void AfterFrame();
    // The last line: the frame reached and the signature there.
    void Finish();

private:
    void Line(const std::string& body);
    void FlushPress();

    std::ostream& out;
    engine::Input* input = nullptr;
    FloorChecks checks;
    bool finished = false;
    // A press not written yet: it becomes a tap line when released at once on the spot.
    struct Press {
        int frame;
        engine::Vec2 at;
        std::string hit;
    };
    std::optional<Press> press;
};

struct ReplaySettings {
    std::filesystem::path dataFolder;
    // Check the board's rules every frame too, as the careless-player bot does.
    bool watchRules = false;
    // Stop at the first check or press that differs. Otherwise the inputs are played on, a
    // press on the object it was recorded on wherever that lies now (a card by its name).
    bool strict = true;
};

// Plays a recording back headless. 0 when it played to its end with every check as recorded,
// 4 at the first divergence, 3 when a watched rule broke, 2 when the file cannot be read; what
// went wrong is written to `out` as one JSON line.
int RunReplay(const std::filesystem::path& file, std::ostream& out, const ReplaySettings& settings);

// What a bot does between floors besides tapping (buying upgrades, filling spell slots): the
// same function when it plays and when a replay makes the move again.
void BotBetweenFloors(bool lastFloorLost, std::string* boughtJson = nullptr);

}  // namespace game
