// The start of the game as the real scenes run it: the managers of the persistent scene in their
// order (seen by what each leaves behind), the loading bar on every step, and a task the loading
// screen does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/inventory/QuestManager.h"
#include "game/localization/CatalogueFixture.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/LoadingController.h"
#include "game/menus/LoadingManager.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/GameContent.h"
#include "game/spells/SpellManager.h"

namespace {

using game::LoadingManager;
using game::TasksAndIndexes;

class StartupFlowTest : public ::testing::Test {
protected:
    void Start() {
        TasksAndIndexes::CURRENT_TASK.clear();
        world.Scenes().LoadScene(game::RegisterScenes(world));
    }
    float Bar() {
        auto* controller = world.FindObjectOfType<game::LoadingController>();
        return controller && controller->progress ? controller->progress->FillAmount() : -1;
    }
    bool Settled(int target) {
        return world.Scenes().IsLoaded(target) &&
               !world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
    }

    engine::TestServices services{TORCHDEEP_DATA_DIR};
    engine::World world;
};

// The text catalogue starts first: a Russian device gives the heroes, spells and quests that the
// later managers build their models from their Russian texts, and the quest lines are formatted
// after the catalogue wrote them.
TEST_F(StartupFlowTest, TheCatalogueIsAppliedBeforeTheManagersBuildTheirModels) {
    services.device.language = "ru";
    Start();
    ASSERT_TRUE(world.StepUntil([&] { return Settled(TasksAndIndexes::GAME_SCENE_INDEX); }, 600));

    const auto heroes = game::testing::CatalogueWorld::PackagedFile("Heroes", "ru_RU");
    const auto spells = game::testing::CatalogueWorld::PackagedFile("Spells", "ru_RU");
    const auto quests = game::testing::CatalogueWorld::PackagedFile("Quests", "ru_RU");
    ASSERT_NE(game::CharacterManager::Instance(), nullptr);
    const game::CharacterModel* knight =
        game::CharacterManager::Instance()->GetCharacterByName("Knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->CharacterName(), heroes.at("knight").at("name"));

    ASSERT_NE(game::SpellManager::Instance(), nullptr);
    bool fireballSeen = false;
    for (const auto& spell : game::SpellManager::Instance()->Spells()) {
        if (spell->AssignedSpell().AssetName() == "Fireball") {
            fireballSeen = true;
            EXPECT_EQ(spell->SpellName(), spells.at("fireball").at("name"));
        }
    }
    EXPECT_TRUE(fireballSeen);

    const game::QuestData* wolf =
        game::QuestManager::Instance()->GetQuestByName(game::QuestName::WoundedWolfKid);
    ASSERT_NE(wolf, nullptr);
    const std::string authored = quests.at("wounded_wolf").at("item_text");
    ASSERT_NE(authored.find("{0}"), std::string::npos);
    EXPECT_EQ(
        wolf->questItemText,
        game::QuestManager::CombineString(
            authored, dynamic_cast<const game::QuestCollectItems&>(*wolf).NeededItemsCount()));

    // One background per chapter, from the packaged list.
    EXPECT_EQ(game::LanguageHelper::Required().storyBacks,
              game::GameContent::Get().Tuning().storyBacks);
}

// At application start the five completions fill the bar to a tenth each (half the bar); the
// target's load then adds its progress at half weight, frame by frame, up to a full bar.
TEST_F(StartupFlowTest, TheBarAtEachCompletionAndOnTheTargetLoadsFrames) {
    world.Scenes().SetLoadFrames(5);
    // A report is seen here before the loading manager counts it, so each shows the bar as the
    // report before it left it; the last one shows at OnLoadingComplete.
    std::vector<std::string> codes;
    std::vector<float> atCompletion;
    engine::Subscription<const std::string&> reports{LoadingManager::OnComponentLoaded,
                                                     [&](const std::string& code) {
                                                         codes.push_back(code);
                                                         atCompletion.push_back(Bar());
                                                     }};
    bool managersReady = false;
    engine::Subscription<> ready{LoadingManager::OnLoadingComplete, [&] {
                                     atCompletion.push_back(Bar());
                                     managersReady = true;
                                 }};
    Start();
    std::vector<float> targetFrames;
    ASSERT_TRUE(world.StepUntil(
        [&] {
            if (managersReady && !Settled(TasksAndIndexes::GAME_SCENE_INDEX)) {
                targetFrames.push_back(Bar());
            }
            return Settled(TasksAndIndexes::GAME_SCENE_INDEX);
        },
        600));

    EXPECT_EQ(codes,
              (std::vector<std::string>{LoadingManager::CODE_LANGUAGE, LoadingManager::CODE_QUEST,
                                        LoadingManager::CODE_CHARACTER, LoadingManager::CODE_WEAPON,
                                        LoadingManager::CODE_SPELL}));
    ASSERT_EQ(atCompletion.size(), 6u);
    for (std::size_t i = 0; i < atCompletion.size(); ++i) {
        EXPECT_NEAR(atCompletion[i], 0.1f * static_cast<float>(i), 1e-6) << "completion " << i;
    }
    // Sampled after each frame until the target is up. The load reports 0, 0.18, 0.36, 0.54 and
    // 0.72 of progress on its frames (0.9 k / 5), each adding progress x 0.5 / 0.9 = 0.1 k to the
    // bar: 0.5, 0.6, 0.8, then past full, which the bar caps, until the scene is built.
    const std::vector<float> expected = {0.5f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f};
    ASSERT_EQ(targetFrames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(targetFrames[i], expected[i], 1e-5) << "frame " << i;
    }
}

// A task the loading screen does not know loads nothing: the loading screen stays up over the
// persistent scene, and neither the menu nor the game appears.
// The very first frame of a start already shows the loading screen, never a black one; and
// the menu's first window (the day's reward) never shows over the loading screen.
TEST_F(StartupFlowTest, TheFirstFrameIsTheLoadingScreenAndNoWindowShowsOverIt) {
    services.prefs.SetString(std::string(game::PrefsNames::FIRST_RUN), "Passed");
    TasksAndIndexes::CURRENT_TASK.clear();
    world.Scenes().LoadScene(game::RegisterScenes(world));
    world.Step(0);  // the window's first frame lasts no time
    const auto drawsBackdrop = [&](const std::string& sprite) {
        engine::DrawList list;
        engine::Renderer::Build(world, list);
        int index = 0;
        int at = -1;
        for (const engine::DrawCommand& c : list.commands) {
            if (const auto* image = std::get_if<engine::DrawImage>(&c);
                image && image->sprite == sprite) {
                at = index;
            }
            ++index;
        }
        return std::pair{at, index};
    };
    EXPECT_GE(drawsBackdrop("Sprites/Backgrounds/loading.svg").first, 0)
        << "the first frame does not show the loading screen";
    // Until the loading screen is gone, nothing is drawn above its backdrop but its own parts.
    bool menuUp = false;
    for (int frame = 0; frame < 600 && !menuUp; ++frame) {
        world.Step(1.0f / 60);
        menuUp = !world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
        if (!menuUp) {
            const engine::Window* top =
                engine::WindowStack::Instance() ? engine::WindowStack::Instance()->Top() : nullptr;
            if (top != nullptr) {
                const auto* canvas = top->Owner().GetComponent<engine::Canvas>();
                const auto* loading = world.Scenes()
                                          .GetScene(TasksAndIndexes::LOADING_SCENE_INDEX)
                                          ->FindObjectOfType<engine::Canvas>();
                ASSERT_NE(loading, nullptr);
                EXPECT_LT(canvas->sortingOrder, loading->sortingOrder)
                    << top->Owner().Name() << " shows over the loading screen";
            }
        }
    }
    EXPECT_TRUE(menuUp);
}

TEST_F(StartupFlowTest, AnUnknownTaskLoadsNothing) {
    services.prefs.SetString("First run", "Passed");
    TasksAndIndexes::CURRENT_TASK = "Shop scene";
    world.Scenes().LoadScene(game::RegisterScenes(world));
    for (int frame = 0; frame < 120; ++frame) {
        world.Step(1.0f / 60);
    }
    EXPECT_TRUE(world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX));
    EXPECT_TRUE(world.Scenes().IsLoaded(TasksAndIndexes::INVENTORY_SCENE_INDEX));
    EXPECT_FALSE(world.Scenes().IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX));
    EXPECT_FALSE(world.Scenes().IsLoaded(TasksAndIndexes::GAME_SCENE_INDEX));
    EXPECT_NEAR(Bar(), 0.5f, 1e-6);
    TasksAndIndexes::CURRENT_TASK.clear();
}

}  // namespace
