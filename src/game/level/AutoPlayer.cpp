/*
 * Plays the game unattended, mostly by tapping the buttons a player would, and prints one JSON
 * line per finished floor. RunAutoplay installs services of its own, builds the world and hands it
 * to Run, which repeats one cycle: report an ended floor, act, step the world by a fixed frame,
 * check for trouble. Act deals with whatever stands over the board first (adverts, conversations,
 * end panels, messages) and reaches the cards only when nothing there has claimed the frame.
 * Signature condenses the state into a string, and Run gives up once that string has stayed the
 * same for kStuckAfter. The flags reportedEnd and advertTried tie the two halves together, so a
 * lost floor is not replayed before its result has been taken down.
 */
#include "game/level/AutoPlayer.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/services/Assets.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/SaveFolder.h"
#include "engine/services/Services.h"
#include "engine/services/SilentAudio.h"
#include "engine/services/SqlitePrefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/Version.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/StoryWindow.h"
#include "game/level/BotShopping.h"
#include "game/level/CarelessPlayer.h"
#include "game/level/EndPanels.h"
#include "game/level/LevelManager.h"
#include "game/level/LiveCounts.h"
#include "game/level/MessageWindow.h"
#include "game/level/PlayerController.h"
#include "game/level/Recording.h"
#include "game/level/StoryController.h"
#include "game/level/TutorialFlowManager.h"
#include "game/level/TutorialPassPanel.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/services/HouseAdvertWindow.h"

namespace game {

namespace {

bool Playing(const LevelManager* level) {
    return level && level->GetState() == LevelManager::State::Playing;
}

// The button of a window the bot answers: the first, which is "go on" in every window (next,
// OK, dodge).
engine::SceneObject* WindowButton(const MessageWindow& window) {
    // Null when the first button is not set; Act then taps nothing but still gives the frame to
    // the message, so no card is pressed behind it.
    return window.buttons[0] ? &window.buttons[0]->Owner() : nullptr;
}

// Depth first, starting with `root` itself: the first object whose name matches exactly wins, so
// of two objects with the same name the one in the earlier branch is returned.
engine::SceneObject* FindNamed(engine::SceneObject& root, std::string_view name) {
    if (root.Name() == name) {
        return &root;
    }
    for (const auto& child : root.Children()) {
        if (engine::SceneObject* found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The button that goes on in the run's window on top of the stack, if the bot knows it: OK of
// the loot (takes it), next of a conversation (taps through it, so its quest step is done).
engine::SceneObject* StackWindowButton() {
    const engine::WindowStack* stack = engine::WindowStack::Instance();
    const InventoryHelper* bag = InventoryHelper::Instance();
    engine::Window* top = stack ? stack->Top() : nullptr;
    if (!top || !bag) {
        return nullptr;
    }
    if (top == bag->getItemWindow.Get()) {
        return FindNamed(top->Owner(), "BtnOk");
    }
    if (top == bag->storyWindow.Get() && bag->storyWindow->btnBack) {
        return &bag->storyWindow->btnBack->Owner();
    }
    return nullptr;
}

bool Pressable(const engine::Ref<engine::Button>& b) {
    // An active button under a hidden parent does not count, hence the check through the hierarchy
    // and not on the button alone.
    return b && b->Owner().ActiveInHierarchy() && b->interactable;
}

TutorialPassPanel* OpenPassPanel() {
    auto* panel = TutorialPassPanel::Instance();
    // A panel that is still pending counts as closed, so it is neither tapped nor allowed to hold
    // up the frame.
    return panel && panel->IsOpen() && !panel->IsPending() ? panel : nullptr;
}

}  // namespace

// A won floor is over at once. A lost one must have its panel open, the wheel at rest, no window
// above the panel and no spin left to take. Run uses this to decide when the result is final, Act
// to decide when the floor may be replayed.
bool AutoPlayer::FloorOver() const {
    const LevelManager* level = LevelManager::Instance();
    if (!level) {
        return false;
    }
    if (level->GetState() == LevelManager::State::Won) {
        return true;
    }
    if (level->GetState() != LevelManager::State::Lost) {
        return false;
    }
    // A lost floor is over once the wheel has nothing more to offer.
    const LosePanel* panel = level->losePanel.Get();
    if (!panel || !panel->IsOpen()) {
        return false;
    }
    const engine::WindowStack* stack = engine::WindowStack::Instance();
    if ((panel->wheel && panel->wheel->Spinning()) || (stack && stack->Top() != panel)) {
        return false;
    }
    // An advert spin holds the floor open only until it has been tried once. With advertTried set,
    // a button that is still pressable no longer counts, or the floor would never be reported.
    return !Pressable(panel->btnSpinCoins) && (advertTried || !Pressable(panel->btnSpinAd));
}

// Run compares this string from frame to frame, so anything that can be the only thing moving for
// a while has to be part of it. Leave such a thing out and a slow but healthy wait is taken for a
// stuck game. Each manager is looked up anew and may be absent, as between floors.
std::string AutoPlayer::Signature() const {
    std::ostringstream s;
    if (auto* level = LevelManager::Instance()) {
        s << static_cast<int>(level->GetState());
    }
    if (auto* board = TileController::Instance()) {
        s << ' ' << board->spawnedTiles.size() << ' ' << board->openedTiles.size() << ' '
          << board->cardsInDeckAmount << ' ' << board->IsBusy();
        if (board->GetTileHandler()) {
            s << ' ' << board->GetTileHandler()->appliedCount;
        }
        for (const auto& t : board->spawnedTiles) {
            if (t) {
                // Each card adds its face (o or c) and whether it can be applied (i or -), and a
                // monster adds its health: an open, usable monster with 7 health reads "oi7". A
                // hit that only lowers health therefore still counts as progress.
                s << (t->isOpen ? 'o' : 'c') << (board->CanApply(*t) ? 'i' : '-');
                if (auto* m = dynamic_cast<const MonsterModel*>(t->GetTileModel())) {
                    s << m->health;
                }
            }
        }
    }
    if (auto* hero = PlayerController::Instance()) {
        s << ' ' << hero->health << '/' << hero->maxHealth;
    }
    if (auto* window = MessageWindow::Instance()) {
        s << ' ' << window->IsOpen();
    }
    if (const InventoryHelper* bag = InventoryHelper::Instance()) {
        if (const StoryWindow* story = bag->storyWindow.Get(); story && story->IsOpen()) {
            s << " story " << story->currentSpeechIndex;
        }
        if (const GetItemWindow* loot = bag->getItemWindow.Get(); loot && loot->IsOpen()) {
            s << " loot";
        }
    }
    if (const engine::WindowStack* stack = engine::WindowStack::Instance()) {
        s << ' ' << stack->OpenWindows().size();
    }
    if (auto* level = LevelManager::Instance(); level && level->losePanel) {
        if (const auto& wheel = level->losePanel->wheel; wheel && wheel->wheel) {
            // The angle changes on every frame of a spin, which keeps a long spin from looking
            // like a standstill.
            s << ' ' << wheel->wheel->localRotation.z;
        }
    }
    if (auto* guide = TutorialFlowManager::Instance()) {
        s << " guide " << static_cast<int>(guide->GetStep());
    }
    if (StoryController::Instance() && StoryController::Instance()->IsShowing()) {
        s << " card";
    }
    return s.str();
}

// The line Run prints when it gives up: one JSON object with the signature and, where they exist,
// the board's verdicts and the windows. The signature holds no quotes or backslashes, so it goes
// into the JSON string as it is.
std::string AutoPlayer::Screen() const {
    std::ostringstream s;
    s << "{\"stuck\":{\"state\":\"" << Signature()
      << "\",\"time_scale\":" << world.GetClock().TimeScale();
    // Why the board takes no tap: its phase, its lock and each card's verdict, by number.
    if (const TileController* board = TileController::Instance()) {
        s << ",\"board\":{\"phase\":" << static_cast<int>(board->Phase())
          << ",\"locked\":" << (board->IsLocked() ? "true" : "false") << ",\"verdicts\":[";
        // Empty until the first card is written, so skipped null cards leave no stray comma in the
        // list.
        const char* comma = "";
        for (const auto& t : board->spawnedTiles) {
            if (t) {
                s << comma << static_cast<int>(board->Judge(*t));
                comma = ",";
            }
        }
        s << "]}";
    }
    if (auto* window = MessageWindow::Instance(); window && window->IsOpen()) {
        s << ",\"window\":\"" << window->Title() << "\"";
    }
    // The windows up, bottom first, by their objects' names.
    if (const engine::WindowStack* stack = engine::WindowStack::Instance()) {
        s << ",\"windows\":[";
        const char* comma = "";
        for (const engine::Window* w : stack->OpenWindows()) {
            s << comma << "\"" << w->Owner().Name() << "\"";
            comma = ",";
        }
        s << "]";
    }
    s << "}}";
    return s.str();
}

// True means a panel owns this frame, even when nothing could be tapped yet (an advert counting
// down, a wheel spinning). Act must then stop, or it would go on to press things behind the panel.
bool AutoPlayer::ActOnPanels() {
    // An advert: wait out its countdown, then close it.
    if (auto* advert = HouseAdvertWindow::Instance(); advert && advert->IsOpen()) {
        if (advert->closeButton && advert->closeButton->ActiveInHierarchy()) {
            engine::Tap(*advert->closeButton);
        }
        return true;
    }
    LevelManager* level = LevelManager::Instance();
    if (!level) {
        return false;
    }
    if (level->GetState() == LevelManager::State::Playing) {
        // Play going on again gives the next defeat its own try at the advert spin.
        advertTried = false;
    }
    engine::WindowStack* stack = engine::WindowStack::Instance();
    if (WinPanel* win = level->winPanel.Get();
        win && win->IsOpen() && stack && stack->Top() == win) {
        // Without an active next-level button the home button is the way out of the panel.
        if (win->btnNextLevel && win->btnNextLevel->ActiveInHierarchy()) {
            engine::Tap(*win->btnNextLevel);
        } else if (engine::SceneObject* home = win->Owner().FindPath("Panel/BtnHome")) {
            engine::Tap(*home);
        }
        return true;
    }
    LosePanel* lose = level->losePanel.Get();
    if (!lose || !lose->IsOpen()) {
        return false;
    }
    if (stack && stack->Top() != lose) {
        // A chest the wheel gave: take it.
        engine::Input::Current().BackKey();
        return true;
    }
    if (lose->wheel && lose->wheel->Spinning()) {
        return true;
    }
    // Coins first, then an advert, then the floor again.
    if (Pressable(lose->btnSpinCoins)) {
        engine::Tap(lose->btnSpinCoins->Owner());
    } else if (!advertTried && Pressable(lose->btnSpinAd)) {
        // Set before the tap, so the next frame does not ask for a second advert while the first
        // is on its way.
        advertTried = true;
        engine::Tap(lose->btnSpinAd->Owner());
    } else if (reportedEnd && FloorOver()) {
        // Replaying replaces the floor, and Run still reads the result from its manager. The tap
        // therefore waits for reportedEnd, which Run sets in the pass that takes the result down.
        if (engine::SceneObject* replay = lose->Owner().FindPath("Panel/BtnReplay")) {
            engine::Tap(*replay);
        }
    }
    return true;
}

// Does at most one thing per frame, and the order of the branches is the order in which things
// cover each other. Each branch returns once it has claimed the frame; a new kind of window has to
// be handled before the board code at the end.
void AutoPlayer::Act() {
    if (const engine::WindowStack* stack = engine::WindowStack::Instance();
        stack && stack->HasPending()) {
        return;  // a window is on its way: wait for it
    }
    // A house advert stands over every window (a page that opened under it waits for it).
    const auto* advert = HouseAdvertWindow::Instance();
    if (advert && advert->IsOpen() && ActOnPanels()) {
        return;
    }
    if (StoryController::Instance() && StoryController::Instance()->IsShowing()) {
        return;  // the chapter's title card goes by itself
    }
    // Loot is taken, and the story and tutorial texts are read to their end.
    if (engine::SceneObject* b = StackWindowButton()) {
        engine::Tap(*b);
        return;
    }
    // The tutorial's panel leads on.
    if (TutorialPassPanel* pass = OpenPassPanel()) {
        // The frame ends here even without a button: an open pass panel covers the board.
        if (pass->btnNextLevel) {
            engine::Tap(pass->btnNextLevel->Owner());
        }
        return;
    }
    if (ActOnPanels()) {
        return;
    }
    MessageWindow* window = MessageWindow::Instance();
    if (window && window->IsOpen()) {
        if (engine::SceneObject* b = WindowButton(*window)) {
            engine::Tap(*b);
        }
        return;
    }
    if (ActInMenu()) {
        return;
    }
    // A window the bot does not answer (a careless player opened it): closed by the back key
    // once it has been up a moment.
    if (const engine::WindowStack* stack = engine::WindowStack::Instance();
        careless && stack && stack->Top()) {
        // Counts the frames spent in this branch. The back key is pressed once per full count and
        // the count starts again, so a stack of several such windows is closed one by one with a
        // pause between them.
        if (++unknownWindowFrames >= CarelessPlayer::kCloseUnknownAfter) {
            unknownWindowFrames = 0;
            engine::Input::Current().BackKey();
        }
        return;
    }
    unknownWindowFrames = 0;
    TileController* board = TileController::Instance();
    PlayerController* hero = PlayerController::Instance();
    // While the board is busy no card is tapped; the same choice is made afresh on a later frame,
    // from the cards as they are then.
    if (!board || !hero || board->IsBusy()) {
        return;
    }
    // In the tutorial the finger shows what to press.
    if (auto* guide = TutorialFlowManager::Instance()) {
        if (engine::SceneObject* pointed = guide->PointedAt()) {
            engine::Tap(*pointed);
            return;
        }
    }
    if (DrinkFromBag()) {
        // Drunk through the bag's own call, not a tap: the recording says so to replay it.
        if (recorder) {
            recorder->Note("drink", false);
        }
        return;
    }
    if (CastSpell()) {
        return;
    }
    // Apply first: a usable card, potions first when the hero is low, monsters last.
    Tile* best = nullptr;
    // Above every rank given below, so the first usable card is always accepted.
    int bestRank = 100;
    Tile* closed = nullptr;
    // Strictly under half: with a maximum of 20, a health of 9 is low and 10 is not.
    const bool low = hero->health < hero->maxHealth * 0.5f;
    for (const auto& ref : board->spawnedTiles) {
        Tile* t = ref.Get();
        if (!t || t->tutorialBlock) {
            continue;
        }
        if (!t->isOpen) {
            // Keeps the first closed card of the list; it is used only when no open card can be
            // applied.
            closed = closed ? closed : t;
            continue;
        }
        if (!board->CanApply(*t)) {
            continue;
        }
        const TileType kind = t->GetTileModel()->TileData()->TileType();
        // The lowest rank is pressed first, and 5 stands for every kind not named below. At 9 of
        // 20 health a Hill gets 0 and beats everything; at 10 it gets 6, after the ordinary cards
        // but still before a monster at 8. Poison at 9 is taken only when nothing else can be
        // applied.
        int rank = 5;
        if (kind == TileType::Hill) {
            rank = low ? 0 : 6;
        } else if (kind == TileType::Monster || kind == TileType::QuestMonster) {
            rank = 8;
        } else if (kind == TileType::Poison) {
            rank = 9;
        }
        // Strict, so of two cards with equal rank the earlier one in the list stays chosen.
        if (rank < bestRank) {
            best = t;
            bestRank = rank;
        }
    }
    if (best) {
        engine::Tap(best->Owner());
    } else if (closed && board->CanOpen(*closed)) {
        engine::Tap(closed->Owner());
    }
}

// Returns 0 once `floors` floors have been reported and 3 when the watch finds something broken or
// nothing has changed for kStuckAfter. A lost floor counts as played just like a won one.
int AutoPlayer::Run(int floors) {
    int played = 0;
    // Held as references: a floor's manager may take the very address of the last one.
    engine::Ref<LevelManager> reported;
    engine::Ref<LevelManager> started;
    double floorStart = 0;
    float quiet = 0;
    std::string last;
    double stepped = 0;
    std::string held;  // the ended floor's line, without its closing brace
    bool heldLost = false;
    while (played < floors) {
        LevelManager* level = LevelManager::Instance();
        // Worked out anew on each pass, so it drops back to false by itself as soon as another
        // floor's manager is in place.
        reportedEnd = level && reported.Get() == level;
        if (level && reported.Get() != level && FloorOver()) {
            // Remembering the manager keeps the line to one per floor, although FloorOver stays
            // true for many frames.
            reported = engine::Ref<LevelManager>(level);
            reportedEnd = true;
            const bool won = level->GetState() == LevelManager::State::Won;
            TileController* board = TileController::Instance();
            std::ostringstream line;
            // Put together while the floor still stands, since its manager, board and panels are
            // read here and are gone by the time the line is printed. The seconds are world time
            // since the floor was first seen playing, cut to a whole number: 12.9 gives 12.
            line << "{\"dungeon\":" << level->currentDungeon
                 << ",\"floor\":" << level->currentLevelNum << ",\"result\":\""
                 << (won ? "win" : "lose") << "\",\"turns\":"
                 << (board && board->GetTurnsController() ? board->GetTurnsController()->turnsPlayed
                                                          : 0)
                 << ",\"applied\":"
                 << (board && board->GetTileHandler() ? board->GetTileHandler()->appliedCount : 0)
                 << ",\"game_seconds\":" << static_cast<int>(stepped - floorStart) << ",\"coins\":"
                 << (MoneyManager::Instance() ? MoneyManager::Instance()->GetCoinsAmount() : 0)
                 << ",\"health\":"
                 << (PlayerController::Instance() ? PlayerController::Instance()->health : 0)
                 << ",\"wheel\":[";
            if (const LosePanel* lose = level->losePanel.Get()) {
                for (size_t i = 0; i < lose->Landed().size(); ++i) {
                    line << (i ? "," : "") << lose->Landed()[i];
                }
            }
            line << "]";
            held = line.str();
            heldLost = !won;
        }
        // The line waits for the floor to be gone, so it can say what the world still holds.
        if (!held.empty() && BetweenFloors(world)) {
            const LiveCounts live = CountLive(world);
            std::string bought;
            if (recorder) {
                recorder->Note("between", heldLost);
            }
            BotBetweenFloors(heldLost, &bought);
            // The pieces close the object that `held` left open: live counts, then what was
            // bought, then the brace. endl flushes, so finished floors can be read while the run
            // goes on.
            out << held << live.JsonFields() << bought << "}" << std::endl;
            held.clear();
            ++played;
            if (played >= floors) {
                break;
            }
        }
        if (Playing(level) && started.Get() != level) {
            // The clock starts at the first frame in which this manager is playing, so time spent
            // before that is not charged to the floor. Coming back to play on the same floor does
            // not restart it.
            started = engine::Ref<LevelManager>(level);
            floorStart = stepped;
        }
        // The careless player goes first; when it has acted, the bot leaves this frame alone, so
        // the two do not act on top of each other.
        if (!careless || !careless->Act(world)) {
            Act();
        }
        // The step has a fixed length whatever the real time taken, and `stepped` adds the same
        // amount, so the reported seconds are game time and not running time.
        world.Step(kFrame);
        stepped += kFrame;
        if (recorder) {
            recorder->AfterFrame();
        }
        // An empty string means all is well; anything else goes into the line as the value of
        // "stuck" and ends the run.
        if (const std::string broken = watch.Check(world); !broken.empty()) {
            out << "{\"stuck\":" << broken << "}" << std::endl;
            return Stop(3);
        }
        const std::string now = Signature();
        // Any change in the signature sets the wait back to 0, so only an unbroken standstill can
        // reach the limit.
        quiet = now == last ? quiet + kFrame : 0;
        last = now;
        if (quiet >= kStuckAfter) {
            out << Screen() << std::endl;
            return Stop(3);
        }
    }
    return Stop(0);
}

// Run returns through here on every path, so a recording is finished after a stuck run as well as
// after a complete one.
int AutoPlayer::Stop(int result) {
    if (recorder) {
        recorder->Finish();
    }
    return result;
}

// The services are locals that are installed by address, so they must outlive everything that uses
// them. The inner block sees to that: bot, world, recorder and input are destroyed at its end,
// while this run's services are still installed.
int RunAutoplay(const AutoplaySettings& settings) {
    const engine::SaveFolder saves(settings.saveFolder);
    engine::StreamLog log(saves.File("torchdeep.log"));
    engine::Services::InstallLog(&log);
    engine::SqlitePrefs prefs(saves.File(engine::SqlitePrefs::kFileName));
    engine::Assets assets(settings.dataFolder);
    engine::Random random = settings.seed ? engine::Random(*settings.seed) : engine::Random();
    // Seeded from the game's seed but drawn from separately: the looks repeat with the same seed
    // and take no numbers from the game's own sequence.
    engine::Random looks(engine::Random::PresentationSeed(random.Seed()));
    engine::DesktopDevice device(std::string(VersionText()), settings.language);
    engine::JsonLinesAnalytics analytics(saves.File(engine::JsonLinesAnalytics::kFileName));
    engine::SilentAudio audio;
    const engine::Services::Set previous = engine::Services::Installed();
    engine::Services::Install(
        {&prefs, &random, &audio, &device, &analytics, &assets, &log, &looks});
    int result = 0;
    {
        // A fresh save starts as a new installation does, with the tutorial.
        const int dungeon = prefs.GetInt(std::string(TasksAndIndexes::CURRENT_DUNGEON), 0);
        std::optional<std::pair<int, int>> start = settings.floor;
        // A floor asked for in the settings wins. Otherwise a save that has the first-run key goes
        // on where it stands: dungeon 1 and level 4 give {1, 4}. Without the key `start` stays
        // empty and StartOnFloor is not called.
        if (!start && prefs.HasKey(std::string(PrefsNames::FIRST_RUN))) {
            start = {dungeon, prefs.GetInt(std::string(TasksAndIndexes::CURRENT_LEVEL), 0)};
        }
        engine::Input input;  // before the recorder, which listens to it
        std::ofstream recordFile;
        std::unique_ptr<Recorder> recorder;
        if (settings.record) {
            recordFile.open(*settings.record, std::ios::trunc);
            if (!recordFile) {
                throw std::runtime_error("cannot write the recording " + settings.record->string());
            }
            RecordingStart head;
            head.seed = random.Seed();
            head.language = device.SystemLanguage();
            head.ads = settings.ads;
            head.year = device.Year();
            head.dayOfYear = device.DayOfYear();
            head.floor = start;
            head.screenWidth = engine::Screen::Width();
            head.screenHeight = engine::Screen::Height();
            // Taken before StartOnFloor and before the world exists, so the recording opens with
            // the preferences as this run found them. If they cannot be read, the list is empty.
            head.prefs = prefs.Entries().value_or(decltype(head.prefs){});
            recorder = std::make_unique<Recorder>(recordFile, head);
        }
        if (start) {
            StartOnFloor(start->first, start->second);
        }
        engine::World world;
        if (recorder) {
            // Listening begins before the first scene is loaded, so no input of the run comes
            // ahead of it.
            recorder->Listen(input);
        }
        world.Scenes().LoadScene(RegisterScenes(world));
        AutoPlayer bot(world, std::cout);
        // The pranks draw from their own generator, so the game's draws stay the seed's.
        CarelessPlayer pranks(random.Seed() * 6364136223846793005ULL + 1442695040888963407ULL);
        if (settings.careless) {
            // The pranks object is made in any case but is handed over only here; without it Run
            // leaves every frame to Act.
            bot.PlayCarelessly(&pranks);
        }
        // Null when no recording was asked for; Run, Act and Stop each check for that before using
        // it.
        bot.RecordTo(recorder.get());
        result = bot.Run(settings.floors);
    }
    // The earlier services go back in before the locals above are destroyed, so the installed set
    // is not left pointing at them.
    engine::Services::Install(previous);
    return result;
}

}  // namespace game
