/*
 * Writes a run as lines of JSON and plays such a file back to see whether the run comes out the
 * same. The first line holds what the run started from, such as the seed, the saved values and the
 * screen; the others carry a frame number with an input, a bot's step or a check of the floor.
 * Recorder makes the lines from what Input reports, and PlayBack builds a world on stand-alone
 * services, feeds it the lines of a frame through Replayer, steps it and compares. Both sides
 * describe presses with PathOf and the floor with FloorChecks, so a change to either text makes
 * older recordings diverge in a strict replay.
 */
#include "game/level/Recording.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/services/Assets.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "engine/services/MemoryPrefs.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/services/SilentAudio.h"
#include "engine/ui/Input.h"
#include "engine/ui/TapTarget.h"
#include "game/Game.h"
#include "game/Version.h"
#include "game/board/Tile.h"
#include "game/board/TileController.h"
#include "game/board/TileData.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/level/AutoPlayer.h"
#include "game/level/BoardWatch.h"
#include "game/level/BotShopping.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerController.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/services/AdsHelper.h"

namespace game {

namespace {

// The frame the bots and a recording window step: a float's 1/60, to the last bit.
constexpr double kFrame = AutoPlayer::kFrame;

// The card an object belongs to, if any.
const Tile* CardOf(const engine::SceneObject* object) {
    // Starts at the object itself, so a press on a part inside a card finds the card around it. A
    // null object ends the loop at once and gives null.
    for (const engine::SceneObject* o = object; o; o = o->Parent()) {
        if (const Tile* t = o->GetComponent<Tile>()) {
            return t;
        }
    }
    return nullptr;
}

// What a press hit: where the object sits in its scene, by the names from its root down, and
// for a card which card it is ("Board/Tile:Bat").
std::string PathOf(const engine::SceneObject* object) {
    // Built from the pressed object upwards, with each parent put in front: "Tile", then
    // "Board/Tile", then the card's name after a colon. A press on nothing gives an empty text,
    // which also compares equal to a recorded press on nothing.
    std::string path;
    for (const engine::SceneObject* o = object; o; o = o->Parent()) {
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    }
    if (const Tile* card = CardOf(object); card && card->GetTileModel()) {
        path += ":" + card->GetTileModel()->TileData()->AssetName();
    }
    return path;
}

// Compares the first name of the path with this object and hands the remainder to the children:
// for "Board/Tile" the object must be "Board" and a child "Tile". Where siblings share a name,
// they are tried in order until one holds the whole remaining path. An inactive object ends its
// branch.
engine::SceneObject* FindByPath(engine::SceneObject& o, std::string_view rest) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    if (o.Name() != name || !o.ActiveInHierarchy()) {
        return nullptr;
    }
    if (slash == std::string_view::npos) {
        return &o;
    }
    for (const auto& child : o.Children()) {
        if (engine::SceneObject* found = FindByPath(*child, rest.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// Where the object a press was recorded on lies now: the card of that name nearest to where it
// was pressed, or the object at that path; none when it is not there.
std::optional<engine::Vec2> WhereNow(engine::World& world, const std::string& hit,
                                     engine::Vec2 pressed) {
    // A colon marks a card, so "Board/Tile:Bat" is looked up as "Bat" among the spawned tiles. The
    // search ends here even when no such card is found; it does not fall back to the path.
    if (const size_t colon = hit.rfind(':'); colon != std::string::npos) {
        const std::string card = hit.substr(colon + 1);
        std::optional<engine::Vec2> best;
        float bestDistance = 0;
        if (const TileController* board = TileController::Instance()) {
            for (const auto& t : board->spawnedTiles) {
                if (!t || !t->GetTileModel() ||
                    t->GetTileModel()->TileData()->AssetName() != card) {
                    continue;
                }
                if (const std::optional<engine::Vec2> at = engine::Input::CentreOf(t->Owner())) {
                    const float d = std::hypot(at->x - pressed.x, at->y - pressed.y);
                    // With the press at (100, 100) and cards at (110, 100) and (100, 140), the
                    // distances are 10 and 40 and the first card wins. At equal distances the
                    // earlier tile stays.
                    if (!best || d < bestDistance) {
                        best = at;
                        bestDistance = d;
                    }
                }
            }
        }
        return best;
    }
    std::vector<engine::Scene*> scenes = world.Scenes().LoadedScenes();
    // The persistent scene is searched last, after the loaded ones. A null scene is read as an
    // empty list of roots in the loop below.
    scenes.push_back(world.Scenes().GetScene(engine::SceneManager::kPersistentIndex));
    for (const engine::Scene* scene : scenes) {
        for (const auto& root : scene ? scene->Roots() : decltype(scene->Roots()){}) {
            if (engine::SceneObject* found = FindByPath(*root, hit)) {
                return engine::Input::CentreOf(*found);
            }
        }
    }
    return std::nullopt;
}

engine::Json Point(engine::Vec2 p) {
    return engine::Json::array({p.x, p.y});
}

int FrameNow() {
    return engine::World::HasCurrent()
               ? static_cast<int>(engine::World::Current().GetClock().FrameCount())
               : 0;
}

// A replay installs this and NoAnalytics so that playing a file back writes no log and reports no
// events.
class QuietLog final : public engine::Log {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

class NoAnalytics final : public engine::Analytics {
public:
    void Send(const engine::AnalyticsEvent&) override {}
};

}  // namespace

// Purchases come before the spell slots are filled. A replay calls this same function for a
// recorded "between" line, so both runs take these steps in the same order.
void BotBetweenFloors(bool lastFloorLost, std::string* boughtJson) {
    const BotPurchases bought = BuyUpgradesBetweenFloors(lastFloorLost);
    if (boughtJson) {
        *boughtJson = bought.JsonField();
    }
    AutoPlayer::FillSpellSlots();
}

// ---- the floor checks

std::string FloorChecks::Signature() {
    // Parts whose controller is missing are left out of the text. Numbers go through a stream with
    // its default six significant digits, so 12.34567 and 12.34568 read the same and a difference
    // that small is not noticed.
    std::ostringstream s;
    if (const LevelManager* level = LevelManager::Instance()) {
        s << "floor " << level->currentDungeon << ':' << level->currentLevelNum << " state "
          << static_cast<int>(level->GetState());
    }
    if (const TileController* board = TileController::Instance()) {
        s << " deck " << board->cardsInDeckAmount;
        if (const TurnsController* turns = board->GetTurnsController()) {
            s << " turn " << turns->turnsPlayed;
        }
        if (const TileHandler* handler = board->GetTileHandler()) {
            s << " applied " << handler->appliedCount;
        }
        s << " cards";
        for (const auto& t : board->spawnedTiles) {
            if (!t || !t->GetTileModel()) {
                continue;
            }
            // An open card has a plus after its name and a closed one a minus, with a monster's
            // health right behind: "Bat+5" is an open Bat with 5 health.
            s << ' ' << t->GetTileModel()->TileData()->AssetName() << (t->isOpen ? "+" : "-");
            if (const auto* m = dynamic_cast<const MonsterModel*>(t->GetTileModel())) {
                s << m->health;
            }
        }
        s << " to deal";
        for (const TileModel* m : board->tilesToSpawn) {
            s << ' ' << (m ? m->TileData()->AssetName() : "?");
        }
    }
    if (const PlayerController* hero = PlayerController::Instance()) {
        s << " hero " << hero->health << '/' << hero->maxHealth;
    }
    if (const MoneyManager* money = MoneyManager::Instance()) {
        s << " coins " << money->GetCoinsAmount();
    }
    return s.str();
}

std::optional<std::string> FloorChecks::AfterFrame() {
    LevelManager* level = LevelManager::Instance();
    if (!level) {
        return std::nullopt;
    }
    const int now = static_cast<int>(level->GetState());
    // A check is made when the level object or its state differs from the last frame's, so a new
    // floor that starts in the same state as the old one still counts. Loading and Left are
    // remembered but give no check.
    if (floor.Get() == level && phase == now) {
        return std::nullopt;
    }
    floor = engine::Ref<LevelManager>(*level);
    phase = now;
    if (level->GetState() == LevelManager::State::Loading ||
        level->GetState() == LevelManager::State::Left) {
        return std::nullopt;
    }
    return Signature();
}

// ---- recording

Recorder::Recorder(std::ostream& out_, const RecordingStart& start) : out(out_) {
    engine::Json prefs = engine::Json::object();
    // Whole numbers stay JSON numbers and everything else is written as text, because PlayBack
    // picks SetInt or SetString by the JSON type.
    for (const auto& [key, value] : start.prefs) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            prefs[key] = *number;
        } else {
            prefs[key] = std::get<std::string>(value);
        }
    }
    engine::Json head = {{"recording", 1},
                         {"version", std::string(VersionText())},
                         {"seed", start.seed},
                         {"screen", {start.screenWidth, start.screenHeight}},
                         {"language", start.language},
                         {"ads", start.ads},
                         {"day", {start.year, start.dayOfYear}},
                         {"prefs", prefs}};
    // Null stands for a run with no set starting floor; PlayBack calls StartOnFloor only when it
    // finds an array here.
    head["floor"] = start.floor ? engine::Json::array({start.floor->first, start.floor->second})
                                : engine::Json();
    out << head.dump() << '\n';
}

// The listener is taken off first, since it holds a pointer to this object. A press still held
// back is then written, so a run that ends with the pointer down keeps it.
Recorder::~Recorder() {
    if (input) {
        input->Listen({});
    }
    FlushPress();
    out.flush();
}

// Takes the inside of a JSON object without its braces. The held press goes out first, which keeps
// the lines in the order in which things happened.
void Recorder::Line(const std::string& body) {
    FlushPress();
    out << "{\"frame\":" << FrameNow() << ',' << body << "}\n";
}

void Recorder::FlushPress() {
    if (press) {
        // Uses the frame of the press and not the current one: a press at frame 10 that is written
        // at frame 14 still says 10.
        out << "{\"frame\":" << press->frame << ",\"down\":" << Point(press->at).dump()
            << ",\"hit\":" << engine::Json(press->hit).dump() << "}\n";
        press.reset();
    }
}

void Recorder::Listen(engine::Input& in) {
    input = &in;
    in.Listen([this](const engine::Input::Received& r) {
        using Type = engine::Input::Received::Type;
        switch (r.type) {
            case Type::Down:
                // Held back a moment: a release at once, on the spot, makes it one tap line.
                FlushPress();
                press = Press{FrameNow(), r.at, PathOf(r.hit)};
                break;
            case Type::Move:
                Line("\"move\":" + Point(r.at).dump());
                break;
            case Type::Up:
                // Down and up at one spot in frame 40 make one tap line; with the release in frame
                // 41, or after a move, they become separate lines.
                if (press && press->frame == FrameNow() && press->at == r.at) {
                    // The hit is copied and the press cleared before Line runs. Otherwise Line
                    // would flush the press as a "down" of its own and the replay would press
                    // twice.
                    const std::string hit = press->hit;
                    press.reset();
                    Line("\"tap\":" + Point(r.at).dump() + ",\"hit\":" + engine::Json(hit).dump());
                } else {
                    Line("\"up\":" + Point(r.at).dump());
                }
                break;
            case Type::Wheel:
                Line("\"wheel\":" + engine::Json(r.dy).dump() + ",\"at\":" + Point(r.at).dump());
                break;
            case Type::Back:
                Line("\"back\":true");
                break;
        }
    });
}

void Recorder::Focus(bool focused) {
    Line(std::string("\"focus\":") + (focused ? "true" : "false"));
}

void Recorder::Screen(float pixelsW, float pixelsH) {
    Line("\"screen\":" + Point({pixelsW, pixelsH}).dump());
}

// The replay reads the argument for "between" alone; other notes carry it unused.
void Recorder::Note(const std::string& what, bool argument) {
    Line("\"bot\":" + engine::Json(what).dump() + ",\"lost\":" + (argument ? "true" : "false"));
}

void Recorder::AfterFrame() {
    if (const std::optional<std::string> check = checks.AfterFrame()) {
        Line("\"check\":" + engine::Json(*check).dump());
    }
}

void Recorder::Finish() {
    if (finished) {
        return;
    }
    finished = true;
    // The closing state is written once, whatever the number of calls, and flushed so that the
    // file is complete even while the recorder lives on.
    Line("\"end\":" + engine::Json(FloorChecks::Signature()).dump());
    out.flush();
}

// ---- replaying

namespace {

struct Replayer {
    std::vector<engine::Json> lines;
    size_t next = 1;
    std::ostream& out;
    const ReplaySettings& settings;
    // How far the press being held was moved to follow its object (loose replays).
    engine::Vec2 shift{};

    int Diverged(int frame, const std::string& what, const std::string& expected,
                 const std::string& got) const {
        out << engine::Json{{"diverged",
                             {{"frame", frame},
                              {"what", what},
                              {"recorded", expected},
                              {"replayed", got}}}}
                   .dump()
            << std::endl;
        return 4;
    }

    static engine::Vec2 At(const engine::Json& p) {
        return {p.at(0).get<float>(), p.at(1).get<float>()};
    }

    // Plays the lines of this frame that come before its step; a result when the run is over.
    std::optional<int> Inputs(int frame) {
        engine::Input& input = engine::Input::Current();
        // A line of a frame gone by: the check it holds was never made.
        while (next < lines.size() && lines[next].value("frame", -1) < frame) {
            if (settings.strict) {
                return Diverged(frame, "a floor's check", lines[next].dump(), "");
            }
            ++next;
        }
        while (next < lines.size() && lines[next].value("frame", -1) == frame) {
            const engine::Json& line = lines[next];
            if (line.contains("check")) {
                return std::nullopt;  // a check belongs after the step: a replay that is behind
            }
            ++next;
            if (line.contains("end")) {
                // A strict replay must finish in the recorded state; a loose one that gets this
                // far ends with 0 whatever the state.
                const std::string got = FloorChecks::Signature();
                if (settings.strict && line["end"].get<std::string>() != got) {
                    return Diverged(frame, "the end", line["end"], got);
                }
                return 0;
            }
            if (line.contains("down") || line.contains("tap")) {
                engine::Vec2 p = At(line.contains("down") ? line["down"] : line["tap"]);
                const std::string recorded = line.value("hit", std::string());
                // The target is looked up before the press is sent, because the press itself may
                // change what lies there.
                const engine::Input::Hit hit = input.Raycast(p);
                const std::string got = PathOf(hit.object  ? hit.object
                                               : hit.world ? &hit.world->Owner()
                                                           : nullptr);
                if (got != recorded) {
                    if (settings.strict) {
                        return Diverged(frame, "a press", recorded, got);
                    }
                    // Played loosely, a press follows the object it was made on, if it is there.
                    if (const std::optional<engine::Vec2> now =
                            WhereNow(engine::World::Current(), recorded, p)) {
                        // The shift keeps a drag in line with its moved object: pressed at (100,
                        // 200) and found at (130, 200), it is (30, 0), so a recorded move to (110,
                        // 200) is sent as (140, 200). A strict replay returns above, so its shift
                        // stays zero.
                        shift = *now - p;
                        p = *now;
                    }
                } else {
                    shift = {};
                }
                input.PointerDown(p);
                if (line.contains("tap")) {
                    // Both halves of a tap are sent with no step between them, as they were
                    // received.
                    input.PointerUp(p);
                }
            } else if (line.contains("move")) {
                input.PointerMove(At(line["move"]) + shift);
            } else if (line.contains("up")) {
                input.PointerUp(At(line["up"]) + shift);
            } else if (line.contains("wheel")) {
                // The wheel call takes no position, so the pointer is brought to the recorded
                // place first.
                input.PointerMove(At(line["at"]));
                input.Wheel(line["wheel"].get<float>());
            } else if (line.contains("back")) {
                input.BackKey();
            } else if (line.contains("screen")) {
                engine::Screen::Set(line["screen"].at(0).get<float>(),
                                    line["screen"].at(1).get<float>());
            } else if (line.value("bot", std::string()) == "between") {
                BotBetweenFloors(line.value("lost", false));
            } else if (line.value("bot", std::string()) == "drink") {
                AutoPlayer::DrinkFromBag();
            }
            // Focus changes only say that nothing ran for a while.
        }
        return std::nullopt;
    }

    // After the step of frame `frame - 1`: the check it must have made, if any.
    std::optional<int> Check(int frame, const std::optional<std::string>& made) {
        const bool expected = next < lines.size() && lines[next].value("frame", -1) == frame &&
                              lines[next].contains("check");
        // A loose replay steps over the check without comparing. Left in place, it would stop
        // Inputs from playing the lines after it in the same frame.
        if (!settings.strict) {
            if (expected) {
                ++next;
            }
            return std::nullopt;
        }
        if (!expected && made) {
            return Diverged(frame, "a floor's check", "", *made);
        }
        if (expected) {
            const std::string recorded = lines[next]["check"].get<std::string>();
            ++next;
            // A check that was due but not made counts as an empty text, and so differs from a
            // recorded signature.
            if (recorded != made.value_or("")) {
                return Diverged(frame, "a floor's check", recorded, made.value_or(""));
            }
        }
        return std::nullopt;
    }
};

}  // namespace

namespace {

// Reads the whole file before anything in the process is changed, so a file that cannot be used
// returns 2 with nothing to put back. After that the result is 0 for a run played to its end, 3
// for a broken board rule and 4 for a divergence.
int PlayBack(const std::filesystem::path& file, std::ostream& out, const ReplaySettings& settings) {
    Replayer replay{{}, 1, out, settings};
    {
        std::ifstream in(file);
        if (!in) {
            out << engine::Json{{"error", "cannot read " + file.string()}}.dump() << std::endl;
            return 2;
        }
        std::string text;
        while (std::getline(in, text)) {
            if (text.empty()) {
                continue;
            }
            // Parsing is told not to throw, so a broken line comes back as discarded and can be
            // quoted in the error.
            engine::Json line = engine::Json::parse(text, nullptr, false);
            if (line.is_discarded()) {
                out << engine::Json{{"error", file.string() + ": a line is no JSON: " + text}}
                           .dump()
                    << std::endl;
                return 2;
            }
            replay.lines.push_back(std::move(line));
        }
    }
    if (replay.lines.empty() || !replay.lines[0].contains("recording")) {
        out << engine::Json{{"error", file.string() + " is no recording"}}.dump() << std::endl;
        return 2;
    }
    const engine::Json& head = replay.lines[0];

    // Saved values live in memory for the replay, so the player's own are neither read nor
    // changed.
    engine::MemoryPrefs prefs;
    const engine::Json saved = head.value("prefs", engine::Json::object());
    for (const auto& [key, value] : saved.items()) {
        if (value.is_number_integer()) {
            prefs.SetInt(key, value.get<std::int32_t>());
        } else if (value.is_string()) {
            prefs.SetString(key, value.get<std::string>());
        }
    }
    const std::uint64_t seed = head.value("seed", std::uint64_t{0});
    engine::Random random(seed);
    // A second generator gets its seed from the same number. Draws from one do not advance the
    // other.
    engine::Random looks(engine::Random::PresentationSeed(seed));
    engine::FakeDevice device;
    device.language = head.value("language", std::string("en"));
    device.version = std::string(VersionText());
    if (head.contains("day")) {
        device.year = head["day"].at(0).get<int>();
        device.dayOfYear = head["day"].at(1).get<int>();
    }
    engine::Assets assets(settings.dataFolder);
    engine::SilentAudio audio;
    NoAnalytics analytics;
    QuietLog log;
    // What the replay changes of the process, put back however it ends.
    struct Restore {
        // The members take their values when the object is made, so it has to stand before the
        // SetMode and Install calls below.
        engine::Services::Set services = engine::Services::Installed();
        AdsHelper::Mode ads = AdsHelper::CurrentMode();
        // Runs on return and on an exception alike. Being declared after the replay's services,
        // this object is destroyed before them, so the old set is back in place before they go.
        ~Restore() {
            engine::Services::Install(services);
            AdsHelper::SetMode(ads);
            engine::Screen::Reset();
        }
    } restore;
    AdsHelper::SetMode(head.value("ads", std::string("house")) == "fail" ? AdsHelper::Mode::Fail
                                                                         : AdsHelper::Mode::House);
    // The order of the pointers has to follow the fields of Services::Set.
    engine::Services::Install(
        {&prefs, &random, &audio, &device, &analytics, &assets, &log, &looks});
    if (head.contains("screen")) {
        engine::Screen::Set(head["screen"].at(0).get<float>(), head["screen"].at(1).get<float>());
    }
    // The task is shared by the whole process, so one left by an earlier run is dropped before the
    // first scene loads.
    TasksAndIndexes::CURRENT_TASK.clear();
    if (head.contains("floor") && head["floor"].is_array()) {
        StartOnFloor(head["floor"].at(0).get<int>(), head["floor"].at(1).get<int>());
    }
    int result = 0;
    {
        // The world and the input live in this inner block, so they are torn down while the
        // replay's services are still installed.
        engine::World world;
        engine::Input input;
        world.Scenes().LoadScene(RegisterScenes(world));
        FloorChecks checks;
        BoardWatch watch;
        for (;;) {
            // The inputs of frame 0 are played, the step moves the clock to 1, and a check made by
            // that step is matched with a line of frame 1. The next turn then plays the inputs of
            // frame 1.
            const int frame = static_cast<int>(world.GetClock().FrameCount());
            if (const std::optional<int> over = replay.Inputs(frame)) {
                result = *over;
                break;
            }
            if (replay.next >= replay.lines.size()) {
                break;  // a recording cut short: its inputs are played
            }
            // The step has a fixed length, so the speed of the machine does not affect the
            // outcome.
            world.Step(kFrame);
            const std::optional<std::string> made = checks.AfterFrame();
            if (const std::optional<int> over =
                    replay.Check(static_cast<int>(world.GetClock().FrameCount()), made)) {
                result = *over;
                break;
            }
            if (settings.watchRules) {
                // The rules are looked at after the check, so a divergence in the same frame is
                // reported first.
                if (const std::string broken = watch.Check(world); !broken.empty()) {
                    out << "{\"stuck\":" << broken << ",\"frame\":" << world.GetClock().FrameCount()
                        << "}" << std::endl;
                    result = 3;
                    break;
                }
            }
        }
    }
    return result;
}

}  // namespace

int RunReplay(const std::filesystem::path& file, std::ostream& out,
              const ReplaySettings& settings) {
    // By the time the handler runs, PlayBack has been unwound and has put the services, the ads
    // mode and the screen back.
    try {
        return PlayBack(file, out, settings);
    } catch (const engine::Json::exception& error) {
        // A line with a value of the wrong kind: the file was not written by a recorder.
        out << engine::Json{{"error", file.string() + " is damaged: " + error.what()}}.dump()
            << std::endl;
        return 2;
    }
}

}  // namespace game
