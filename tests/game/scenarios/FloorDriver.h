// Plays a floor of the real game scene the way a player does: starts a chosen floor (a packaged
// one or a small fixture floor) over in-memory services with a seeded or scripted random, taps
// cards, positions and window buttons through the engine's input path, steps game time and reads
// the board, the hero, the deck counter and the saved keys.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/board/CardData.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/StoryWindow.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/level/MessageWindow.h"
#include "game/level/PlayerController.h"
#include "game/level/StoryController.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/SceneBuilders.h"

namespace scenario {

using game::TasksAndIndexes;

// Whether the board judges each tap from its phase and the card's state (CanOpen, CanApply).
// Until it does it remembers taps in flags, and the locks the bots found on it (kept under
// recordings/) are still there: the tests that hold them fixed wait for that rule.
template <class Board>
concept JudgesTaps = requires(const Board& board, const game::Tile& card) {
    { board.CanApply(card) } -> std::convertible_to<bool>;
};
inline constexpr bool kBoardJudgesTaps = JudgesTaps<game::TileController>;
inline constexpr const char* kWaitsForTheTapRule =
    "the board still remembers taps in flags; the locks recorded under recordings/ are known";

// Card definitions a fixture floor is made of; they live as long as the driver.
class FixtureCards {
public:
    const game::MonsterData* Monster(std::string name, float health, float attack,
                                     const game::TileData* mergeInto = nullptr, bool boss = false,
                                     std::vector<std::string> openLines = {}) {
        auto m = std::make_unique<game::MonsterData>();
        m->assetName = name;
        m->Name = std::move(name);
        m->tileType = game::TileType::Monster;
        m->objectSprite = "emoji:1F480";
        m->foreground = boss ? "Sprites/Cards/frame_boss.svg" : "Sprites/Cards/frame_monster.svg";
        m->health = health;
        m->attack = attack;
        m->boss = boss;
        m->mergeData = mergeInto;
        m->monsterSpeech.card_open = std::move(openLines);
        return Keep(std::move(m));
    }
    const game::ChestData* Chest(std::string name) {
        auto c = std::make_unique<game::ChestData>();
        c->assetName = name;
        c->Name = std::move(name);
        c->tileType = game::TileType::Chest;
        c->foreground = "Sprites/Cards/frame_chest.svg";
        c->objectSprite = "emoji:1F4E6";
        return Keep(std::move(c));
    }
    const game::TrapData* Trap(std::string name, game::TrapName rule,
                               std::vector<game::TrapAffectData> affects, float minChance,
                               float maxChance) {
        auto t = std::make_unique<game::TrapData>();
        t->assetName = name;
        t->Name = std::move(name);
        t->tileType = game::TileType::Trap;
        t->foreground = "Sprites/Cards/frame_trap.svg";
        t->objectSprite = "emoji:1F9E8";
        t->trapName = rule;
        t->affectDatas = std::move(affects);
        t->evasionMinChance = minChance;
        t->evasionMaxChance = maxChance;
        t->description = "A trap: {0}";
        return Keep(std::move(t));
    }
    game::Level& Floor() {
        levels.push_back(std::make_unique<game::Level>());
        game::Level& l = *levels.back();
        l.assetName = "Fixture";
        l.shuffleCount = 1;
        l.shuffleSpeed = 0.3f;
        return l;
    }

private:
    template <class T>
    const T* Keep(std::unique_ptr<T> d) {
        const T* raw = d.get();
        owned.push_back(std::move(d));
        return raw;
    }
    std::vector<std::unique_ptr<game::DataAsset>> owned;
    std::vector<std::unique_ptr<game::Level>> levels;
};

class FloorDriver {
public:
    // Floor `floor` of dungeon `dungeon` as saved; with `fixture` that floor and the one after it
    // are played instead of the packaged ones.
    // `language` is the device's ("en", "ru"), when not the default.
    FloorDriver(int dungeon, int floor, std::uint64_t seed = 1,
                const game::Level* fixture = nullptr, const char* language = nullptr)
        : services(TORCHDEEP_DATA_DIR, seed) {
        if (language) {
            services.device.language = language;
        }
        dungeon_ = dungeon;
        floor_ = floor;
        fixture_ = fixture;
        Boot();
    }
    // What the floor opens with, its chapter's title card and page, is left up for the test.
    struct LeaveOpeningUp {};
    FloorDriver(int dungeon, int floor, std::uint64_t seed, LeaveOpeningUp)
        : services(TORCHDEEP_DATA_DIR, seed) {
        dungeon_ = dungeon;
        floor_ = floor;
        leaveOpening_ = true;
        Boot();
    }

    // Called as the fixture floor's scene is built, once the run's definitions are read (a test
    // that lists packaged quests on its fixture floor sets them here).
    static inline std::function<void()> onFixtureScene;

    // Ends the run and starts the game again on the same store, on floor `floor` (the same one
    // when negative): what a player sees after closing the game.
    void Restart(int floor = -1) {
        if (floor >= 0) {
            floor_ = floor;
        }
        input.reset();
        world.reset();
        Boot();
    }

private:
    void Boot() {
        const int dungeon = dungeon_;
        const int floor = floor_;
        const game::Level* fixture = fixture_;
        TasksAndIndexes::CURRENT_TASK.clear();
        game::StartOnFloor(dungeon, floor);
        world = std::make_unique<engine::World>();
        input = std::make_unique<engine::Input>();
        const int first = game::RegisterScenes(*world);
        if (fixture) {
            world->Scenes().Register(
                TasksAndIndexes::GAME_SCENE_INDEX, "Game",
                [fixture, dungeon, floor](engine::Scene& scene) {
                    if (onFixtureScene) {
                        onFixtureScene();
                    }
                    game::BuildGameScene(scene);
                    auto* level = scene.FindObjectOfType<game::LevelManager>(true);
                    std::vector<const game::Level*> floors(static_cast<size_t>(floor) + 2, fixture);
                    (dungeon == 2   ? level->dungeon3Levels
                     : dungeon == 1 ? level->dungeon2Levels
                                    : level->dungeon1Levels) = floors;
                });
        }
        world->Scenes().LoadScene(first);
        EXPECT_TRUE(WaitForFloor()) << "the floor never came up";
    }
    int dungeon_ = 0;
    int floor_ = 0;
    const game::Level* fixture_ = nullptr;
    bool leaveOpening_ = false;

public:
    // Steps until the game scene is up, the loading scene gone and the floor started; the
    // floor's title card is waited out and its story page, if it has one, read and closed
    // (unless the driver leaves them up).
    bool WaitForFloor() {
        const bool up = world->StepUntil(
            [&] {
                return world->Scenes().IsLoaded(TasksAndIndexes::GAME_SCENE_INDEX) &&
                       !world->Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX) &&
                       game::LevelManager::Instance() && game::TileController::Instance() &&
                       game::LevelManager::Instance()->GetState() ==
                           game::LevelManager::State::Playing;
            },
            2000);
        if (leaveOpening_) {
            return up;
        }
        // The page opens with the deal; it comes up at the next frame.
        if (up) {
            world->Step(1.0f / 60);
            // A chapter's title card plays first, for a couple of seconds.
            world->StepUntil([&] { return !TitleCardOpen(); }, 600);
        }
        if (up && StoryOpen()) {
            storyLines = Story().speech;
            storyTitle = storyLines.empty() ? std::string() : storyLines.front();
            Story().Skip();
            world->Step(1.0f / 60);
        }
        return up;
    }
    // The first line and all the lines of the story page closed when the floor came up, if any.
    std::string storyTitle;
    std::vector<std::string> storyLines;

    // Time.
    void Step(float seconds) { world->Advance(seconds); }
    // Steps until nothing moves on the board (deal, flips, shuffles, merge, boss) or a window
    // is open; false if that never happens within `seconds`.
    bool Settle(float seconds = 30) {
        return world->StepUntil([&] { return AnyWindowOpen() || AnyPanel() || !Board().IsBusy(); },
                                static_cast<int>(seconds * 60));
    }

    // Taps.
    // The card lying at board position `index`, tapped at its centre; false when the tap did
    // not reach it (covered by a window) or no card is there.
    bool TapPosition(size_t index) {
        game::Tile* tile = CardAt(index);
        if (tile) {
            return engine::Tap(tile->Owner());
        }
        input->Tap(PositionOnScreen(index));
        return false;
    }
    bool TapCard(game::Tile& tile) { return tap(tile.Owner()); }
    // How this player presses a thing on the screen: a tap, or (set by a test) the keys.
    std::function<bool(engine::SceneObject&)> tap = [](engine::SceneObject& o) {
        return engine::Tap(o);
    };
    // A window button or any other named object of the game scene.
    bool TapButton(const std::string& name) {
        engine::SceneObject* o = Find(name);
        return o && engine::Tap(*o);
    }
    void BackKey() { input->BackKey(); }
    // Opens the card at `index` and waits for its flip.
    bool Open(size_t index) {
        const bool reached = TapPosition(index);
        Step(0.4f);
        return reached;
    }

    // Plays on like a plain player until the floor is won or lost: applies a usable open card,
    // else opens a face-down one, answers windows with their first button. False when the floor
    // has not ended within `seconds` of game time (a soft-lock).
    // With `deadFrames`, counts there the frames on which nothing ran, no window was up and yet
    // no card took a tap (a dead board).
    bool PlayToEnd(float seconds = 600, int* deadFrames = nullptr) {
        using State = game::LevelManager::State;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const State state = Level().GetState();
            if (state == State::Won || state == State::Lost) {
                return true;
            }
            if (deadFrames && !AnyPanel() && !WindowOpen() && !Board().IsBusy() &&
                !Board().AnyMove()) {
                ++*deadFrames;
            }
            // The plain window (a trap's) first: it sits on the stack too.
            if (WindowOpen()) {
                tap(Window().buttons[0]->Owner());
            } else if (StackWindowOpen()) {
                AnswerStackWindow();
            } else if (!Board().IsBusy()) {
                game::Tile* use = nullptr;
                game::Tile* open = nullptr;
                for (const auto& t : Board().spawnedTiles) {
                    if (t && Board().CanApply(*t)) {
                        use = use ? use : t.Get();
                    } else if (t && !t->isOpen) {
                        open = open ? open : t.Get();
                    }
                }
                if (use) {
                    TapCard(*use);
                } else if (open && Board().CanOpen(*open)) {
                    TapCard(*open);
                }
            }
            world->Step(1.0f / 60);
        }
        return false;
    }

    // The floor's own windows on the window stack, by their root's name: "WinPanel",
    // "LosePanel", "PauseWindow", "SettingsWindow", ...
    engine::SceneObject* Root(const std::string& name) const {
        engine::Scene* scene = world->Scenes().GetScene(TasksAndIndexes::GAME_SCENE_INDEX);
        for (const auto& root : scene ? scene->Roots() : decltype(scene->Roots()){}) {
            if (root->Name() == name) {
                return root.get();
            }
        }
        return nullptr;
    }
    bool PanelOpen(const std::string& name) const {
        engine::SceneObject* root = Root(name);
        auto* window = root ? root->GetComponent<engine::Window>() : nullptr;
        return window && window->IsOpen();
    }
    // Steps a few frames for a window asked for to come up (the stack opens it on its update).
    bool WaitForPanel(const std::string& name) {
        return world->StepUntil([&] { return PanelOpen(name); }, 10);
    }
    bool AnyPanel() const {
        const auto* stack = engine::WindowStack::Instance();
        return stack && (stack->AnyOpen() || stack->HasPending());
    }
    // Taps the object at `path` under the window root `name`.
    bool TapIn(const std::string& name, const std::string& path) {
        engine::SceneObject* root = Root(name);
        engine::SceneObject* o = root ? root->FindPath(path) : nullptr;
        return o && o->ActiveInHierarchy() && engine::Tap(*o);
    }

    // Reading.
    game::TileController& Board() const { return *game::TileController::Instance(); }
    game::TurnsController& Turns() const { return *Board().GetTurnsController(); }
    game::PlayerController& Hero() const { return *game::PlayerController::Instance(); }
    game::LevelManager& Level() const { return *game::LevelManager::Instance(); }
    game::MessageWindow& Window() const { return *game::MessageWindow::Instance(); }
    bool WindowOpen() const { return game::MessageWindow::Instance()->IsOpen(); }
    // The shared windows of the run, which open over the floor through the window stack.
    engine::WindowStack& Stack() const { return *engine::WindowStack::Instance(); }
    engine::Window* TopWindow() const { return Stack().Top(); }
    bool StackWindowOpen() const { return Stack().AnyOpen(); }
    bool AnyWindowOpen() const { return WindowOpen() || StackWindowOpen(); }
    game::InventoryHelper& Bag() const { return *game::InventoryHelper::Instance(); }
    game::GetItemWindow& Loot() const { return *Bag().getItemWindow; }
    game::StoryWindow& Story() const { return *Bag().storyWindow; }
    bool LootOpen() const { return Loot().IsOpen(); }
    bool StoryOpen() const { return Story().IsOpen(); }
    bool TitleCardOpen() const {
        const game::StoryController* card = game::StoryController::Instance();
        return card && (card->IsShowing() || Stack().HasPending());
    }
    // Taps a named button of the shared windows (BtnOk of the loot window, BtnBack and BtnSkip
    // of the story window) and lets the stack carry out what it asked.
    bool TapWindowButton(const std::string& name) {
        engine::SceneObject* o = FindIn(TasksAndIndexes::INVENTORY_SCENE_INDEX, name);
        const bool reached = o && tap(*o);
        world->Step(1.0f / 60);
        return reached;
    }
    // Takes what the loot window shows, once it has come up: true when it was open and OK
    // reached its button.
    bool TakeLoot() {
        world->Step(1.0f / 60);
        // A kill's loot appears once the card's death has played.
        world->StepUntil([&] { return !LootOpen() || Loot().Owner().localScale.x >= 0.9f; }, 120);
        return LootOpen() && TapWindowButton("BtnOk");
    }
    // Answers the top window of the stack as a player going on would: OK, next.
    void AnswerStackWindow() {
        engine::Window* top = TopWindow();
        if (top == &Loot()) {
            TapWindowButton("BtnOk");
        } else if (top == &Story()) {
            TapWindowButton("BtnBack");
        }
    }
    size_t PositionCount() const { return Board().positions.size(); }
    game::Tile* CardAt(size_t index) const {
        const engine::Vec2 p = Board().positions.at(index);
        for (const auto& t : Board().spawnedTiles) {
            if (t && t->connectedGridPos.x == p.x && t->connectedGridPos.y == p.y) {
                return t.Get();
            }
        }
        return nullptr;
    }
    // Indices of the positions holding a card, in board order.
    std::vector<size_t> Occupied() const {
        std::vector<size_t> out;
        for (size_t i = 0; i < PositionCount(); ++i) {
            if (CardAt(i)) {
                out.push_back(i);
            }
        }
        return out;
    }
    std::string DeckCounter() const { return Board().cardsInDeckText->GetText(); }
    engine::Prefs& Prefs() { return services.prefs; }
    engine::MemoryPrefs& Store() { return services.prefs; }
    engine::ScriptedRandom& Random() { return services.random; }
    engine::RecordingAnalytics& Analytics() { return services.analytics; }
    // The device's language takes effect at the next Restart.
    engine::FakeDevice& Device() { return services.device; }
    bool Logged(const std::string& event) const {
        const auto& events = services.analytics.Events();
        return std::any_of(events.begin(), events.end(),
                           [&](const engine::AnalyticsEvent& e) { return e.name == event; });
    }
    engine::SceneObject* Find(const std::string& name) const {
        return FindIn(TasksAndIndexes::GAME_SCENE_INDEX, name);
    }
    engine::SceneObject* FindIn(int sceneIndex, const std::string& name) const {
        engine::Scene* scene = world->Scenes().GetScene(sceneIndex);
        if (!scene) {
            return nullptr;
        }
        std::function<engine::SceneObject*(engine::SceneObject&)> walk =
            [&](engine::SceneObject& o) -> engine::SceneObject* {
            if (o.Name() == name && o.ActiveInHierarchy()) {
                return &o;
            }
            for (const auto& c : o.Children()) {
                if (auto* f = walk(*c)) {
                    return f;
                }
            }
            return nullptr;
        };
        for (const auto& root : scene->Roots()) {
            if (auto* f = walk(*root)) {
                return f;
            }
        }
        return nullptr;
    }

    // The board's rule: every position is free or held by exactly one card on the board, and
    // every opened card lies on the board.
    ::testing::AssertionResult BoardIsSound() const {
        const game::TileController& b = Board();
        for (engine::Vec2 p : b.positions) {
            int holders = 0;
            for (const auto& t : b.spawnedTiles) {
                holders += t && t->connectedGridPos.x == p.x && t->connectedGridPos.y == p.y;
            }
            const auto free =
                std::count_if(b.emptyPositions.begin(), b.emptyPositions.end(),
                              [&](engine::Vec2 q) { return q.x == p.x && q.y == p.y; });
            if (holders + free != 1) {
                return ::testing::AssertionFailure()
                       << "position (" << p.x << ", " << p.y << ") held by " << holders
                       << " and listed free " << free << " times";
            }
        }
        for (const auto& t : b.openedTiles) {
            if (!t || std::none_of(b.spawnedTiles.begin(), b.spawnedTiles.end(),
                                   [&](const engine::Ref<game::Tile>& s) { return s == t; })) {
                return ::testing::AssertionFailure() << "an opened card is not on the board";
            }
        }
        return ::testing::AssertionSuccess();
    }

    engine::World& World() { return *world; }

private:
    engine::Vec2 PositionOnScreen(size_t index) const {
        const engine::SceneObject& board = Board().Owner();
        const engine::Vec2 p = Board().positions.at(index);
        const float s = board.WorldScale().x;
        const engine::Vec3 w = board.WorldPosition() + engine::Vec3{p.x * s, p.y * s, 0};
        return engine::Camera::Main()->WorldToCanvasPoint(w);
    }

    engine::TestServices services;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Input> input;
};

}  // namespace scenario
