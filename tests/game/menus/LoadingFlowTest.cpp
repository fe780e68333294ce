// The application's scene flow played through the real scenes: first start, later starts, and
// the trip from the game back to the menu through the loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/SqlitePrefs.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/level/SoundHelper.h"
#include "game/menus/LoadingController.h"
#include "game/progression/TasksAndIndexes.h"

namespace {

using game::TasksAndIndexes;

class LoadingFlowTest : public ::testing::Test {
protected:
    // One application run: a fresh world over the same saved state.
    struct Run {
        engine::World world;
        engine::Input input;
        Run() {
            TasksAndIndexes::CURRENT_TASK.clear();  // lives in memory only
            world.Scenes().LoadScene(game::RegisterScenes(world));
        }
        bool Loaded(int index) { return world.Scenes().IsLoaded(index); }
        bool Settled(int target) { return Loaded(target) && !Loaded(0); }
    };

    int GameOpenEvents() const {
        return static_cast<int>(
            std::count_if(services.analytics.Events().begin(), services.analytics.Events().end(),
                          [](const engine::AnalyticsEvent& e) { return e.name == "game_open"; }));
    }
    bool Playing(int track) const { return services.audio.TrackState(track).value().playing; }

    // Steps until the target scene is up and the loading scene gone, recording the bar.
    bool SettleOn(Run& run, int target) {
        return run.world.StepUntil(
            [&] {
                if (auto* c = run.world.FindObjectOfType<game::LoadingController>()) {
                    if (auto* bar = c->progress.Get()) {
                        fills.push_back(bar->FillAmount());
                    }
                }
                return run.Settled(target);
            },
            600);
    }

    // Home from a floor is on its pause window: the back key puts a chapter's page away, and
    // with no window up opens the pause window, whose home button is tapped.
    static bool TapHomeOnPause(Run& run) {
        engine::Scene* game = run.world.Scenes().GetScene(TasksAndIndexes::GAME_SCENE_INDEX);
        for (int tries = 0; game && tries < 5; ++tries) {
            engine::Input::Current().BackKey();
            run.world.Advance(0.1f);
            for (const auto& root : game->Roots()) {
                if (root->Name() == "PauseWindow" && root->ActiveInHierarchy()) {
                    engine::SceneObject* home = root->FindPath("Panel/BtnHome");
                    return home && engine::Tap(*home);
                }
            }
        }
        return false;
    }

    engine::TestServices services{TORCHDEEP_DATA_DIR};
    std::vector<float> fills;
};

TEST_F(LoadingFlowTest, FirstStartGoesStraightToTheTutorialFloor) {
    Run run;
    ASSERT_TRUE(SettleOn(run, TasksAndIndexes::GAME_SCENE_INDEX));
    EXPECT_TRUE(run.Loaded(TasksAndIndexes::INVENTORY_SCENE_INDEX));
    EXPECT_FALSE(run.Loaded(TasksAndIndexes::MENU_SCENE_INDEX));
    EXPECT_EQ(services.prefs.GetInt("Current dungeon", 0), -1);
    EXPECT_EQ(services.prefs.GetInt("Currnet level", 0), -1);
    EXPECT_EQ(services.prefs.GetString("First run", ""), "Passed");
    EXPECT_EQ(services.prefs.GetInt("Game Open Count", 0), 1);
    EXPECT_EQ(services.prefs.GetInt("Rate Us Showing Allowed", 0), 1);
    EXPECT_EQ(GameOpenEvents(), 1);
    EXPECT_TRUE(Playing(game::SoundHelper::gameMusicID));
    EXPECT_FALSE(Playing(game::SoundHelper::menuMusicID));
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), 0);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_LE(fills.back(), 1);
}

TEST_F(LoadingFlowTest, LaterStartsOpenTheMenuAndCountTheStart) {
    {
        Run first;
        ASSERT_TRUE(SettleOn(first, TasksAndIndexes::GAME_SCENE_INDEX));
    }
    services.prefs.SetInt("Current dungeon", 1);  // whatever the last play left
    services.prefs.SetInt("Currnet level", 4);
    Run second;
    ASSERT_TRUE(SettleOn(second, TasksAndIndexes::MENU_SCENE_INDEX));
    EXPECT_FALSE(second.Loaded(TasksAndIndexes::GAME_SCENE_INDEX));
    EXPECT_EQ(services.prefs.GetInt("Current dungeon", 0), 1);
    EXPECT_EQ(services.prefs.GetInt("Currnet level", 0), 4);
    EXPECT_EQ(services.prefs.GetInt("Game Open Count", 0), 2);
    EXPECT_EQ(GameOpenEvents(), 2);
    EXPECT_TRUE(Playing(game::SoundHelper::menuMusicID));
}

TEST_F(LoadingFlowTest, AStartCountAtTheTopOfTheRangeStaysThere) {
    services.prefs.SetString("First run", "Passed");
    services.prefs.SetInt("Game Open Count", 2147483647);
    Run run;
    ASSERT_TRUE(SettleOn(run, TasksAndIndexes::MENU_SCENE_INDEX));
    EXPECT_EQ(services.prefs.GetInt("Game Open Count", 0), 2147483647);
}

TEST_F(LoadingFlowTest, BackFromTheGameToTheMenuKeepsThePersistentScene) {
    // A floor past the tutorial, whose guide keeps the board covered while it tells its story.
    game::StartOnFloor(0, 0);
    Run run;
    ASSERT_TRUE(SettleOn(run, TasksAndIndexes::GAME_SCENE_INDEX));
    run.world.Advance(0.1f);
    engine::Input::Current().BackKey();  // the floor's chapter page
    run.world.Advance(0.1f);
    engine::Scene* persistent = run.world.Scenes().GetScene(TasksAndIndexes::INVENTORY_SCENE_INDEX);
    engine::Ref<engine::SceneObject> managers(persistent->Roots().back().get());
    // Home from the pause window, which stopped the game.
    ASSERT_TRUE(TapHomeOnPause(run));
    fills.clear();
    ASSERT_TRUE(SettleOn(run, TasksAndIndexes::MENU_SCENE_INDEX));
    EXPECT_FALSE(run.Loaded(TasksAndIndexes::GAME_SCENE_INDEX));
    EXPECT_TRUE(managers);  // not loaded again
    EXPECT_EQ(run.world.GetClock().TimeScale(), 1);
    EXPECT_EQ(GameOpenEvents(), 1);
    EXPECT_EQ(services.prefs.GetInt("Game Open Count", 0), 1);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), 0);
    EXPECT_LE(fills.back(), 1);
    EXPECT_FALSE(Playing(game::SoundHelper::gameMusicID));
    EXPECT_TRUE(Playing(game::SoundHelper::menuMusicID));
    EXPECT_EQ(services.audio.TrackState(game::SoundHelper::menuMusicID)->positionMs, 0);
    EXPECT_EQ(services.prefs.Flushes(), 1);  // leaving the game is a save point
}

TEST_F(LoadingFlowTest, ADamagedSaveIsAnnouncedOverWhatComesNext) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("torchdeep-flow-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "prefs.sqlite") << "this is not a database, it is a shopping list";
    engine::SqlitePrefs prefs(folder / "prefs.sqlite");
    engine::Services::InstallPrefs(&prefs);
    {
        Run run;
        ASSERT_TRUE(SettleOn(run, TasksAndIndexes::GAME_SCENE_INDEX));
        engine::Scene* kept = run.world.Scenes().GetScene(engine::SceneManager::kPersistentIndex);
        engine::SceneObject* notice = nullptr;
        for (const auto& root : kept->Roots()) {
            if (root->Name() == "DamagedSaveNotice") {
                notice = root.get();
            }
        }
        ASSERT_NE(notice, nullptr);
        const engine::Text* text = notice->GetComponentInChildren<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text->GetText().find(prefs.KeptAsideFile()->string()), std::string::npos);
        engine::Ref<engine::SceneObject> ref(notice);
        run.world.GetClock().SetTimeScale(0);  // it goes in real time, even over a paused game
        run.world.Advance(9);
        EXPECT_FALSE(ref);
    }
    engine::Services::InstallPrefs(&services.prefs);
    std::filesystem::remove_all(folder);
}

// Progress that cannot be written is told at start over the first scene, and a write that first
// fails later in play is told over the scene being played.
TEST_F(LoadingFlowTest, UnsavedProgressIsAnnouncedAtStartAndInPlay) {
    const auto notices = [](Run& run) {
        std::vector<std::string> texts;
        engine::Scene* kept = run.world.Scenes().GetScene(engine::SceneManager::kPersistentIndex);
        for (const auto& root : kept->Roots()) {
            if (root->Name() == "UnsavedProgressNotice") {
                const auto* text = root->GetComponentInChildren<engine::Text>();
                texts.push_back(text != nullptr ? text->GetText() : "");
            }
        }
        return texts;
    };
    using Kind = engine::StoreNotice::Kind;
    services.prefs.QueueNotice({Kind::Unwritable, "/saves/prefs.sqlite", "read-only"});
    Run run;
    ASSERT_TRUE(SettleOn(run, TasksAndIndexes::GAME_SCENE_INDEX));
    ASSERT_EQ(notices(run).size(), 1u);
    EXPECT_NE(notices(run)[0].find("/saves/prefs.sqlite"), std::string::npos) << notices(run)[0];
    run.world.Advance(9);
    EXPECT_TRUE(notices(run).empty());

    services.prefs.QueueNotice({Kind::Unwritable, "/saves/prefs.sqlite", "disk full"});
    run.world.Advance(0.1);
    EXPECT_EQ(notices(run).size(), 1u);
}

TEST_F(LoadingFlowTest, ManyTripsBetweenMenuAndGameLeaveNothingBehind) {
    // Today's reward claimed and the rating prompt answered: the bare menu each time.
    services.prefs.SetInt("DRS_Day", services.device.dayOfYear);
    services.prefs.SetInt("DRS_YEAR", services.device.year);
    services.prefs.SetInt("DRS Reward Claimed", 1);
    services.prefs.SetInt("Never Ask for Rate", 1);
    // Past the tutorial, whose guide keeps the board covered while it tells its story.
    game::StartOnFloor(0, 0);
    Run run;
    ASSERT_TRUE(SettleOn(run, TasksAndIndexes::GAME_SCENE_INDEX));
    auto objectsKept = [&] {
        size_t count = 0;
        for (int index :
             {engine::SceneManager::kPersistentIndex, TasksAndIndexes::INVENTORY_SCENE_INDEX}) {
            count += run.world.Scenes().GetScene(index)->Roots().size();
        }
        return count;
    };
    const size_t kept = objectsKept();
    // An odd number of trips ends on the menu: a floor in play runs its own routines.
    for (int trip = 0; trip < 21; ++trip) {
        const bool inGame = run.Loaded(TasksAndIndexes::GAME_SCENE_INDEX);
        const int here =
            inGame ? TasksAndIndexes::GAME_SCENE_INDEX : TasksAndIndexes::MENU_SCENE_INDEX;
        const int there =
            inGame ? TasksAndIndexes::MENU_SCENE_INDEX : TasksAndIndexes::GAME_SCENE_INDEX;
        engine::Scene& scene = *run.world.Scenes().GetScene(here);
        bool tapped = false;
        if (inGame) {
            tapped = TapHomeOnPause(run);
        } else if (engine::SceneObject* play = scene.Roots()[0]->FindPath("Safe/Play")) {
            tapped = engine::Tap(*play);
        }
        ASSERT_TRUE(tapped) << "trip " << trip;
        if (!inGame) {  // the first floor from level select
            engine::SceneObject* levels = nullptr;
            for (const auto& root : scene.Roots()) {
                levels = root->Name() == "LevelSelectWindow" ? root.get() : levels;
            }
            ASSERT_NE(levels, nullptr);
            for (const char* path :
                 {"Panel/Dungeons/Dungeon0", "Panel/Floors/View/Content/Floor1"}) {
                run.world.Advance(0.5f);
                ASSERT_TRUE(engine::Tap(*levels->FindPath(path))) << path << ", trip " << trip;
            }
        }
        ASSERT_TRUE(SettleOn(run, there)) << "trip " << trip;
        EXPECT_FALSE(run.Loaded(here)) << "trip " << trip;
    }
    EXPECT_EQ(objectsKept(), kept);
    EXPECT_EQ(run.world.FindObjectOfType<game::LoadingController>(true), nullptr);
    EXPECT_EQ(GameOpenEvents(), 1);
    EXPECT_EQ(run.world.Routines().Count(), 0u);
}

}  // namespace
