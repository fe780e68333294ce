// Every label of the main menu and its windows, measured with the real fonts in both languages
// at 540x960 with the longest texts the catalogue and a save can give: at its smallest allowed
// size each text must fit its box without a word cut apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/Game.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/inventory/QuestManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/TextPattern.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/LevelSelectWindow.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuPopups.h"
#include "game/menus/RateUsWindow.h"
#include "game/menus/SettingsWindow.h"
#include "game/progression/FloatingNotice.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/GameContent.h"

#include "RealFonts.h"

namespace {

using game::PrefsNames;
using game::TasksAndIndexes;

class MenuLabelsFitTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { sdltest::RealFonts::Open(); }
    static void TearDownTestSuite() { sdltest::RealFonts::Close(); }
    void SetUp() override {
        sdltest::RealFonts::Install();
        engine::Screen::Set(540, 960);
        services.device.language = GetParam();
        services.device.version = "10.20.300-rc4";
        // The largest balances a save can hold.
        services.prefs.SetString(std::string(PrefsNames::FIRST_RUN), "Passed");
        services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), INT_MAX);
        services.prefs.SetInt(std::string(PrefsNames::RUNES_AMOUNT), INT_MAX);
        TasksAndIndexes::CURRENT_TASK.clear();
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(sdltest::ReachMainMenu(*world));
        world->Advance(1);
    }
    void TearDown() override {
        world.reset();
        sdltest::RealFonts::Uninstall();
        engine::Screen::Reset();
    }

    // A root of the menu scene, or of the persistent scene (the run's shared windows).
    engine::SceneObject& Root(const std::string& name) {
        // The menu scene is searched first, so its root wins if both scenes have one of the same
        // name.
        for (const int index :
             {TasksAndIndexes::MENU_SCENE_INDEX, TasksAndIndexes::INVENTORY_SCENE_INDEX}) {
            for (const auto& root : world->Scenes().GetScene(index)->Roots()) {
                if (root->Name() == name) {
                    return *root;
                }
            }
        }
        // Throwing makes gtest fail the test with the missing name in the message, where a null
        // would crash in the caller.
        throw std::logic_error("no " + name);
    }
    template <class T>
    T& Window(const std::string& name) {
        // The root has to carry a T, since the result is dereferenced at once.
        return *Root(name).GetComponent<T>();
    }

    // Every shown label under `root` that does not fit, with what it says.
    void ExpectFits(const std::string& rootName) {
        SCOPED_TRACE(rootName);
        world->Advance(1);  // opening animations done
        std::vector<engine::Text*> texts;
        Root(rootName).GetComponentsInChildren(texts);
        ASSERT_FALSE(texts.empty());
        for (const engine::Text* text : texts) {
            if (text->GetText().empty() || !text->Owner().ActiveInHierarchy()) {
                continue;
            }
            const engine::Rect box =
                text->Owner().GetComponent<engine::RectTransform>()->WorldRect();
            engine::TextSettings smallest = text->settings;
            if (smallest.bestFit) {
                smallest.fontSize = smallest.minSize;
                smallest.bestFit = false;
            }
            const engine::TextLayoutResult layout = engine::TextLayout::Layout(
                text->Runs(), smallest, {box.w, box.h}, *sdltest::RealFonts::metrics);
            const bool fits =
                !layout.brokeWord && layout.width <= box.w + 0.5f && layout.height <= box.h + 0.5f;
            EXPECT_TRUE(fits) << text->Owner().Name() << " \"" << text->GetText() << "\" needs "
                              << layout.width << "x" << layout.height << " in " << box.w << "x"
                              << box.h << (layout.brokeWord ? ", a word cut" : "");
        }
    }
    void CloseAll() {
        engine::WindowStack::Instance()->CloseAll();
        world->Advance(0.5f);
    }

    // Declared before `world`, so it is built earlier and destroyed later than the world that runs
    // on it.
    engine::TestServices services{TORCHDEEP_DATA_DIR};
    std::unique_ptr<engine::World> world;
};

// Length is counted in bytes, which only approximates the drawn width: "iiii" beats "WWW". Of
// equal lengths the first wins. The list must not be empty, as the result of max_element is
// dereferenced.
std::string Longest(const std::vector<std::string>& texts) {
    return *std::max_element(texts.begin(), texts.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
}

TEST_P(MenuLabelsFitTest, EveryMenuLabelFitsItsBox) {
    const game::LanguageHelper& catalogue = game::LanguageHelper::Required();
    game::MainMenuController& menu = *game::MainMenuController::Instance();
    ExpectFits("MenuCanvas");

    // The daily reward is due on a first visit; every slot shows its caption.
    ASSERT_TRUE(Window<game::DailyRewardWindow>("DailyRewardWindow").IsOpen());
    ExpectFits("DailyRewardWindow");
    CloseAll();

    // What a claim can show at its longest: the longest chest name, and big counts.
    std::vector<std::string> names;
    for (const game::ChestData* c : game::GameContent::Get().Chests()) {
        names.push_back(c->Name);
    }
    const std::string chest = Longest(names);
    std::vector<std::string> itemNames;
    for (const auto* item : game::GameContent::Get().InventoryItems()) {
        itemNames.push_back(item->ItemName);
    }
    const game::InventoryItemData* longestItem = nullptr;
    for (const auto* item : game::GameContent::Get().InventoryItems()) {
        if (item->ItemName == Longest(itemNames)) {
            longestItem = item;
        }
    }
    ASSERT_NE(longestItem, nullptr);
    // The claim shows in the loot window of the run.
    const std::vector<game::PileItem> entries(
        3, game::PileItem(game::PileItemType::InventoryItem, {100, 100}, {INT_MAX, INT_MAX},
                          longestItem));
    game::InventoryHelper::Instance()->ShowGetItemWindow(
        entries, chest, Longest({catalogue.labels.chest_empty, catalogue.labels.chest_desc}), false,
        {});
    world->Advance(0.1f);
    ExpectFits("GetItemWindow");
    CloseAll();

    Window<game::RateUsWindow>("RateUsWindow").ShowRateUs(nullptr);
    ExpectFits("RateUsWindow");
    CloseAll();

    menu.OnBtnInfo();
    ExpectFits("InfoWindow");
    CloseAll();

    Window<game::ExitWindow>("ExitWindow").Open();
    ExpectFits("ExitWindow");
    CloseAll();

    menu.OnSettings();
    ExpectFits("SettingsWindow");
    menu.PlayReverseAnim();
    world->Advance(1);

    // Level select: the dungeons, then the longest floor list with its largest number.
    menu.OnPlay();
    ExpectFits("LevelSelectWindow");
    auto& levels = Window<game::LevelSelectWindow>("LevelSelectWindow");
    const auto longest = std::max_element(levels.floorsAmount.begin(), levels.floorsAmount.end());
    services.prefs.SetString(
        PrefsNames::DungeonKey(static_cast<int>(longest - levels.floorsAmount.begin())),
        "Unlocked");
    levels.OnDungeonItem(static_cast<int>(longest - levels.floorsAmount.begin()));
    ExpectFits("LevelSelectWindow");

    // The longest line the menu floats: the rating answers, the quests, no advert to watch.
    std::vector<std::string> messages = {
        catalogue.flMessages.rate_us, catalogue.flMessages.rate_us_never,
        catalogue.flMessages.shop_purchase_fail, catalogue.flMessages.link_open_fail};
    for (const game::QuestData* quest : game::QuestManager::Instance()->GetAllQuests()) {
        messages.push_back(catalogue.flMessages.quest_passed + quest->QuestName);
        messages.push_back(catalogue.flMessages.quest_started + quest->QuestName);
    }
    Root("NoticeCanvas")
        .FindPath("Notice")
        ->GetComponent<game::FloatingNotice>()
        ->Show(Longest(messages));
    world->Advance(0.1f);
    ExpectFits("NoticeCanvas");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLabelsFitTest, ::testing::Values("en", "ru"));

}  // namespace
