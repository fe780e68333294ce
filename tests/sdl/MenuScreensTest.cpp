// The main menu and each of its windows drawn with the real pictures and fonts, in both languages
// at the phone sizes the game is laid out for. Each window must come out on screen over the
// menu; the frames are kept as PNG files beside the test's output (menu_<lang>_<size>_*.png) to
// be looked at.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/services/TestServices.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/inventory/GetItemWindow.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/MainMenuController.h"
#include "game/progression/FloatingNotice.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/OffscreenTarget.h"

#include "RealFonts.h"

namespace {

using game::MainMenuController;
using game::PrefsNames;
using game::TasksAndIndexes;

struct Size {
    int w, h;
};

class MenuScreensTest : public ::testing::TestWithParam<std::tuple<const char*, Size>> {
protected:
    static void SetUpTestSuite() { sdltest::RealFonts::Open(); }
    static void TearDownTestSuite() { sdltest::RealFonts::Close(); }
    void SetUp() override {
        const auto [language, size] = GetParam();
        target = std::make_unique<sdl::OffscreenTarget>(size.w, size.h);
        renderer = std::make_unique<sdl::DrawListRenderer>(target->Renderer(), TORCHDEEP_DATA_DIR,
                                                           *sdltest::RealFonts::fonts);
        sdltest::RealFonts::Install();
        engine::Screen::Set(static_cast<float>(size.w), static_cast<float>(size.h));
        services.device.language = language;
        services.prefs.SetString(std::string(PrefsNames::FIRST_RUN), "Passed");
        services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 123456);
        services.prefs.SetInt(std::string(PrefsNames::RUNES_AMOUNT), 789);
        services.prefs.SetInt("INVENTORY_ITEM_CommonScroll", 12);
        services.prefs.SetInt(std::string(PrefsNames::RATE_NEVER_ASK), 1);
        TasksAndIndexes::CURRENT_TASK.clear();
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(sdltest::ReachMainMenu(*world));
        world->Advance(1);
        prefix = std::string("menu_") + language + "_" + std::to_string(size.w) + "x" +
                 std::to_string(size.h) + "_";
    }
    void TearDown() override {
        world.reset();
        renderer.reset();
        target.reset();
        sdltest::RealFonts::Uninstall();
        engine::Screen::Reset();
    }

    // Draws the frame, keeps it, and returns how many sampled pixels differ from `base`.
    int Shot(const std::string& name, std::vector<Uint32>* keep = nullptr) {
        world->Advance(1);  // opening animations done
        engine::DrawList list;
        engine::Renderer::Build(*world, list);
        renderer->Draw(list);
        target->SavePng(std::filesystem::path(::testing::TempDir()) / (prefix + name + ".png"));
        const auto [language, size] = GetParam();
        std::vector<Uint32> pixels;
        int differing = 0;
        size_t i = 0;
        for (int y = 0; y < size.h; y += 8) {
            for (int x = 0; x < size.w; x += 8, ++i) {
                pixels.push_back(target->PixelAt(x, y));
                differing += i < bare.size() && bare[i] != pixels.back() ? 1 : 0;
            }
        }
        if (keep != nullptr) {
            *keep = std::move(pixels);
        }
        return differing;
    }
    void CloseAll() {
        engine::WindowStack::Instance()->CloseAll();
        world->Advance(1);
    }

    std::unique_ptr<sdl::OffscreenTarget> target;
    std::unique_ptr<sdl::DrawListRenderer> renderer;
    engine::TestServices services{TORCHDEEP_DATA_DIR};
    std::unique_ptr<engine::World> world;
    std::string prefix;
    std::vector<Uint32> bare;
};

TEST_P(MenuScreensTest, EveryWindowComesOutOverTheMenu) {
    // The first visit offers the daily reward; a claim shows in the loot window.
    Shot("daily_reward");
    MainMenuController& menu = *MainMenuController::Instance();
    menu.dailyReward->dailyRewardWindow->OnBtnClaim();
    world->Advance(0.1f);
    ASSERT_NE(world->Scenes().FindObjectOfType<game::GetItemWindow>(), nullptr);
    Shot("daily_claimed");
    CloseAll();
    Shot("main", &bare);
    ASSERT_FALSE(bare.empty());
    const std::pair<const char*, void (MainMenuController::*)()> windows[] = {
        {"level_select", &MainMenuController::OnPlay},
        {"hero", &MainMenuController::OnHero},
        {"weapons", &MainMenuController::OnWeapons},
        {"spells", &MainMenuController::OnSpells},
        {"shop", &MainMenuController::OnShop},
        {"settings", &MainMenuController::OnSettings},
        {"diary", &MainMenuController::OnDiary},
        {"bag", &MainMenuController::OnBag},
    };
    const int samples = static_cast<int>(bare.size());
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        (menu.*open)();
        // A window covers a good part of the screen; the dim alone would change every pixel, so
        // the check is that the frame changed at all and by more than a label would.
        EXPECT_GT(Shot(name), samples / 4);
        if (std::string(name) == "shop") {
            // The longest message the menu floats, over the window.
            game::FloatingNotice::ShowShared(
                game::LanguageHelper::Required().flMessages.shop_purchase_fail);
            world->Advance(0.2f);
            Shot("shop_notice");
        }
        CloseAll();
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, MenuScreensTest,
                         ::testing::Combine(::testing::Values("en", "ru"),
                                            ::testing::Values(Size{540, 960}, Size{1080, 1920})),
                         [](const auto& info) {
                             const Size size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(size.w);
                         });

}  // namespace
