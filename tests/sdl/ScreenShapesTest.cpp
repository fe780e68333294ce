// Every screen of the game at the shapes phones come in (9:16, 19.5:9 and 20:9 with a notch and
// a home bar, 3:4, and a landscape window): no button and no card may leave the screen or its
// safe area. At the sizes worth looking at, each screen is also kept as
// shape_<lang>_<size>_<screen>.png in the test's temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTransform.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TapTarget.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/board/Tile.h"
#include "game/board/TileController.h"
#include "game/inventory/DescriptionWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/level/EndPanels.h"
#include "game/level/LevelManager.h"
#include "game/level/PauseWindow.h"
#include "game/level/PlayerController.h"
#include "game/level/SpeechBubble.h"
#include "game/menus/LevelSelectWindow.h"
#include "game/menus/MainMenuController.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenarios/FloorDriver.h"
#include "game/scenarios/TutorialDriver.h"
#include "game/scenes/GameContent.h"
#include "game/services/AdsHelper.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellItem.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/OffscreenTarget.h"

#include "RealFonts.h"

namespace {

using game::MainMenuController;
using game::PrefsNames;
using game::TasksAndIndexes;

// One row of the shape table, and the second half of every test's parameter. SetUp turns the size
// and insets into the screen the game lays itself out on, and Check then measures each screen
// against the safe area that results. A new row in kShapes therefore runs every test of this suite
// once more in each language.
struct Shape {
    const char* name;
    int w, h;
    engine::SafeInsets insets;
    bool shots;  // kept as pictures
};

// A notch of about 4% of the height and a home bar of about 2%, as on current phones.
const Shape kShapes[] = {
    {"9x16", 540, 960, {}, true},
    {"19_5x9", 1080, 2340, {0, 140, 0, 60}, false},  // a status bar over the notch
    {"20x9", 1080, 2400, {0, 100, 0, 50}, true},
    {"3x4", 1080, 1440, {}, false},
    {"landscape", 1280, 720, {}, true},
    {"1x3", 300, 900, {}, false},  // a narrow window
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Shape. Without it
// a parameter would be printed as raw bytes.
void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name;
}

// Everything on screen that takes a tap, with what it covers in canvas pixels.
struct Control {
    // Only used to name the culprit in a failure message.
    std::string path;
    engine::Rect rect;
};

using sdltest::PathOf;

// The upright box around a rectangle after a transform. All four corners are mapped because a flip
// or a turn can make any of them the leftmost or topmost: flipping a unit square at the origin
// with a y scale of -1 gives y from -1 to 0, so the result is {0, -1, 1, 1}.
engine::Rect Bounds(const engine::Affine2& m, engine::Rect r) {
    const engine::Vec2 corners[] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}),
                                    m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h})};
    // The box grows from the first corner, not from zero, which would stretch it to the origin.
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const engine::Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Walks the tree depth first and appends to the list, so one list can gather several roots. An
// inactive object ends its whole branch.
void Collect(const engine::SceneObject& o, std::vector<Control>& out) {
    if (!o.ActiveInHierarchy()) {
        return;
    }
    // What scrolls is judged by its viewport: rows beyond it are clipped, not lost.
    if (const auto* scroll = o.GetComponent<engine::ScrollView>()) {
        // The viewport stands for everything inside it: the return below keeps the walk away from
        // the children, whose own rectangles may lie far past the edge.
        if (const auto* rt = o.GetComponent<engine::RectTransform>()) {
            out.push_back({PathOf(o), rt->WorldRect()});
        }
        (void)scroll;
        return;
    }
    // Whatever takes presses: buttons, spell buttons, anything with a pointer handler.
    if (const auto* h = o.GetComponent<engine::PointerHandler>()) {
        // The handler type does not say whether it is enabled, so the cast across to Component
        // asks for that. A disabled handler takes no presses and is not counted.
        const auto* c = dynamic_cast<const engine::Component*>(h);
        const auto* rt = o.GetComponent<engine::RectTransform>();
        if (c && c->IsActiveAndEnabled() && rt) {
            out.push_back({PathOf(o), rt->WorldRect()});
        }
    }
    // This is no alternative to the handler above: an object with both is listed twice, once for
    // each area.
    if (const auto* t = o.GetComponent<engine::TapTarget>(); t && t->IsActiveAndEnabled()) {
        // A tap target lives in the world, where y points up, and is brought to the canvas by the
        // camera. The rectangle below is written with y negated and the scale turns it back:
        // offset 2 and height 4 give -4 to 0, which becomes 0 to 4, centred on 2 again.
        const engine::Affine2 m = engine::Camera::MainWorldToCanvas() * engine::WorldMatrix(o) *
                                  engine::Affine2::Scale({1, -1});
        out.push_back({PathOf(o), Bounds(m, {t->offset.x - t->size.x / 2,
                                             -t->offset.y - t->size.y / 2, t->size.x, t->size.y})});
    }
    for (const auto& child : o.Children()) {
        Collect(*child, out);
    }
}

// The controls of the loaded scenes that reach outside the safe area, one line each.
std::vector<std::string> Outside(engine::World& world) {
    std::vector<Control> controls;
    // More than one scene can be loaded at a time, so the controls of all the drawn ones go into
    // one list.
    for (const engine::Scene* scene : world.Scenes().DrawnScenes()) {
        for (const auto& root : scene->Roots()) {
            Collect(*root, controls);
        }
    }
    const engine::Rect safe = engine::Screen::SafeArea();
    std::vector<std::string> out;

    for (const Control& c : controls) {
        const engine::Rect& r = c.rect;
        if (r.w < 1 || r.h < 1) {
            continue;  // folded away
        }
        // One pixel of tolerance for fractional layout. With a safe area that starts at y 100, a
        // button at 99.5 passes and one at 98 is reported.
        const float slack = 1;
        if (r.x < safe.x - slack || r.y < safe.y - slack || r.x + r.w > safe.x + safe.w + slack ||
            r.y + r.h > safe.y + safe.h + slack) {
            out.push_back(c.path + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                          std::to_string(r.w) + "x" + std::to_string(r.h));
        }
    }
    return out;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from x 0
// to 10 and one starting at x 10 are clear of each other.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Where a world picture is drawn, in canvas pixels.
engine::Rect Drawn(const engine::SpriteRenderer& s) {
    // A sprite with nothing to draw gives a rectangle of zero size, which callers have to tell
    // from a real one.
    engine::DrawImage cmd;
    return s.BuildDraw(engine::Camera::MainWorldToCanvas(), cmd) ? cmd.rect : engine::Rect{};
}

// Every card and the hero talking at once: no bubble may cover another bubble, a card's
// numbers or name, a bar button or a spell button.
void ExpectBubblesClear(engine::World& world) {
    // Works in three passes: make everyone speak, let the world advance, then measure. All the
    // bubbles must be up together, or a clash between two neighbours would not show.
    std::vector<engine::Rect> bubbles;
    std::vector<std::pair<std::string, engine::Rect>> keepClear;
    for (const auto& ref : game::TileController::Instance()->spawnedTiles) {
        game::Tile* tile = ref.Get();
        tile->speechContainer->Say("Who dares to wake the dead in my halls tonight?");
        for (const auto* box : {tile->healthBox.Get(), tile->attackBox.Get()}) {
            // The first child of each box carries the picture that is measured, so the order of
            // children in the card matters here.
            keepClear.emplace_back(
                tile->Owner().Name() + " numbers",
                Drawn(*box->Children()[0]->GetComponent<engine::SpriteRenderer>()));
        }
    }
    auto* hero = world.FindObjectOfType<game::PlayerController>();
    hero->speechContainer->Say("Steady now. One more step into the dark.");
    // The bubbles are measured only after this short advance, with every line already spoken.
    world.Advance(0.1f);
    for (const auto& ref : game::TileController::Instance()->spawnedTiles) {
        game::Tile* tile = ref.Get();
        bubbles.push_back(Drawn(*tile->speechContainer->Owner()
                                     .FindPath("Bubble")
                                     ->GetComponent<engine::SpriteRenderer>()));
    }
    // The hero's bubble goes in last, so in a failure message the highest index is the hero and
    // the lower ones follow the order of spawnedTiles.
    bubbles.push_back(Drawn(*hero->speechContainer->Owner()
                                 .FindPath("Bubble")
                                 ->GetComponent<engine::SpriteRenderer>()));
    std::vector<engine::Button*> buttons;
    for (const engine::Scene* scene : world.Scenes().DrawnScenes()) {
        for (const auto& root : scene->Roots()) {
            root->GetComponentsInChildren(buttons);
        }
    }
    for (const engine::Button* b : buttons) {
        // Buttons of closed windows still exist in the tree but cover nothing.
        if (b->Owner().ActiveInHierarchy()) {
            keepClear.emplace_back(b->Owner().Name(),
                                   b->Owner().GetComponent<engine::RectTransform>()->WorldRect());
        }
    }
    for (const game::SpellItem* spell : world.FindObjectOfType<game::SpellHelper>()->Buttons()) {
        keepClear.emplace_back(spell->Owner().Name(),
                               spell->Owner().GetComponent<engine::RectTransform>()->WorldRect());
    }
    for (size_t i = 0; i < bubbles.size(); ++i) {
        // An undrawn bubble has zero size and could pass the overlap checks without proving
        // anything. The assertion leaves only this function; the calling test goes on.
        ASSERT_GT(bubbles[i].w, 0);
        // Starting at i + 1 compares each pair once and never a bubble with itself: three bubbles
        // give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < bubbles.size(); ++j) {
            EXPECT_FALSE(Overlap(bubbles[i], bubbles[j])) << "bubbles " << i << " and " << j;
        }
        for (const auto& [name, rect] : keepClear) {
            EXPECT_FALSE(Overlap(bubbles[i], rect)) << "bubble " << i << " covers " << name;
        }
    }
}

// The fixture holds the language and shape of one run. Fonts are opened once for the suite and
// installed for each test, while the screen size is global state that TearDown has to put back.
class ScreenShapesTest : public ::testing::TestWithParam<std::tuple<const char*, Shape>> {
protected:
    static void SetUpTestSuite() { sdltest::RealFonts::Open(); }
    static void TearDownTestSuite() { sdltest::RealFonts::Close(); }
    void SetUp() override {
        const auto [language, shape] = GetParam();
        sdltest::RealFonts::Install();
        engine::Screen::Set(static_cast<float>(shape.w), static_cast<float>(shape.h), shape.insets);
        // Without shots both pointers stay null, and Check then measures without drawing.
        if (shape.shots) {
            target = std::make_unique<sdl::OffscreenTarget>(shape.w, shape.h);
            renderer = std::make_unique<sdl::DrawListRenderer>(
                target->Renderer(), TORCHDEEP_DATA_DIR, *sdltest::RealFonts::fonts);
        }
        // For English at 540 by 960 this is "shape_en_540x960_", to which Check adds the screen's
        // name, as in shape_en_540x960_menu.png.
        prefix = std::string("shape_") + language + "_" + std::to_string(shape.w) + "x" +
                 std::to_string(shape.h) + "_";
    }
    void TearDown() override {
        // The renderer was built on the target's SDL renderer, so it has to go first.
        renderer.reset();
        target.reset();
        sdltest::RealFonts::Uninstall();
        engine::Screen::Reset();
    }

    // Checks the screen as it stands and keeps its picture.
    void Check(engine::World& world, const std::string& screen) {
        SCOPED_TRACE(screen);
        // This second is real game time, so every call also moves the world on for the steps that
        // follow.
        world.Advance(1);  // opening animations done
        // These failures are not fatal: every control that sticks out is listed, and the picture
        // is still kept to show it.
        for (const std::string& line : Outside(world)) {
            ADD_FAILURE() << screen << ": " << line << " leaves the safe area";
        }
        if (renderer) {
            engine::DrawList list;
            engine::Renderer::Build(world, list);
            renderer->Draw(list);
            target->SavePng(std::filesystem::path(::testing::TempDir()) /
                            (prefix + screen + ".png"));
        }
    }

    // Declared before the renderer, so that destruction in reverse order also frees the renderer
    // first.
    std::unique_ptr<sdl::OffscreenTarget> target;
    std::unique_ptr<sdl::DrawListRenderer> renderer;
    std::string prefix;
};

TEST_P(ScreenShapesTest, TheMenuAndItsWindowsStayInTheSafeArea) {
    const char* language = std::get<0>(GetParam());
    engine::TestServices services{TORCHDEEP_DATA_DIR};
    services.device.language = language;
    services.prefs.SetString(std::string(PrefsNames::FIRST_RUN), "Passed");
    // Six digits here and two for the scrolls below give the layout wide numbers to hold.
    services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 123456);
    services.prefs.SetInt(std::string(PrefsNames::RATE_NEVER_ASK), 1);
    services.prefs.SetInt("INVENTORY_ITEM_HealPotion", 3);
    services.prefs.SetInt("INVENTORY_ITEM_CommonScroll", 12);
    // The task is shared by the whole process, so one left by an earlier test would still be set
    // when this world loads.
    TasksAndIndexes::CURRENT_TASK.clear();
    engine::World world;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    world.Step(1.0f / 60);
    Check(world, "loading");
    // Both conditions are needed: while the loading scene is still there, its controls would be
    // gathered along with the menu's.
    ASSERT_TRUE(world.StepUntil(
        [&] {
            return world.Scenes().IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX) &&
                   !world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
        },
        600));
    Check(world, "daily_reward");
    // The reward window is closed so that the menu is judged on its own.
    engine::WindowStack::Instance()->CloseAll();
    Check(world, "menu");
    MainMenuController& menu = *MainMenuController::Instance();
    // Each name labels the failures and the picture, and picks out the two windows below that have
    // a further screen.
    const std::pair<const char*, void (MainMenuController::*)()> windows[] = {
        {"level_select", &MainMenuController::OnPlay},
        {"hero", &MainMenuController::OnHero},
        {"weapons", &MainMenuController::OnWeapons},
        {"spells", &MainMenuController::OnSpells},
        {"shop", &MainMenuController::OnShop},
        {"settings", &MainMenuController::OnSettings},
        {"diary", &MainMenuController::OnDiary},
        {"bag", &MainMenuController::OnBag},
        {"info", &MainMenuController::OnBtnInfo},
    };
    for (const auto& [name, open] : windows) {
        (menu.*open)();
        Check(world, name);
        if (std::string(name) == "bag") {
            // The potion was given a count of 3 above, so the bag holds it when its description is
            // opened with the use button.
            for (const game::InventoryItemData* item : game::GameContent::Get().InventoryItems()) {
                if (item->ItemID() == game::InventoryItemName::HealPotion) {
                    game::InventoryHelper::Instance()->inventoryDesc->ShowWithBtnUse(*item);
                }
            }
            Check(world, "bag_item");
        }
        if (std::string(name) == "level_select") {
            // The list of floors is reached from within the open window, so it is checked before
            // everything is closed.
            world.FindObjectOfType<game::LevelSelectWindow>()->OnDungeonItem(0);
            Check(world, "level_floors");
        }
        engine::WindowStack::Instance()->CloseAll();
        // Lets the closing run out, so that the next window opens over a plain menu.
        world.Advance(1);
    }
}

TEST_P(ScreenShapesTest, TheFloorAndItsWindowsStayInTheSafeArea) {
    scenario::FloorDriver d(0, 2, 5, nullptr, std::get<0>(GetParam()));
    // Three spells in three slots, so their row is full.
    const char* const spells[] = {"Fireball", "WaterDome", "ShadowWalk"};
    // A spell takes two entries, one for owning it and one for the slot it sits in. They are
    // written before Restart, so the floor starts with them in place.
    d.Prefs().SetInt(std::string(PrefsNames::SPELLS_AVAILABLE), 3);
    for (int i = 0; i < 3; ++i) {
        d.Prefs().SetString(std::string(PrefsNames::SPELL_ITEM) + spells[i], "");
        d.Prefs().SetString(PrefsNames::SpellChosenKey(i, spells[i]), "");
    }
    d.Restart();
    ASSERT_TRUE(d.Settle());
    // With fewer buttons the row would be shorter and the checks below would prove less.
    ASSERT_EQ(d.World().FindObjectOfType<game::SpellHelper>()->Buttons().size(), 3u);
    ExpectBubblesClear(d.World());
    Check(d.World(), "floor");
    auto* panels = d.World().FindObjectOfType<game::GamePanels>();
    ASSERT_NE(panels, nullptr);
    panels->OnBtnPause();
    Check(d.World(), "pause");
    // Settings open from the pause window, which is not closed first.
    panels->pauseContainer->OnBtnSettings();
    Check(d.World(), "pause_settings");
    engine::WindowStack::Instance()->CloseAll();
    d.Step(1);
    panels->OnBtnDiary();
    Check(d.World(), "diary");
    engine::WindowStack::Instance()->CloseAll();
    d.Step(1);
    panels->OnBtnInventory();
    Check(d.World(), "bag");
    engine::WindowStack::Instance()->CloseAll();
    d.Step(1);
    d.Level().winPanel->Show(false);
    Check(d.World(), "win");
    engine::WindowStack::Instance()->CloseAll();
    d.Step(1);
    d.Level().losePanel->Show();
    Check(d.World(), "lose");
    // Our own advert, once its countdown has let it be closed.
    game::AdsHelper::Instance()->ShowRewardedAd([](bool) {});
    // With the second that Check adds, the advert has run for seven seconds when it is measured.
    d.World().Advance(6);
    Check(d.World(), "advert");
}

TEST_P(ScreenShapesTest, TheTutorialStaysInTheSafeArea) {
    using Step = scenario::TutorialDriver::Step;
    // The story has to be taken in order: two title cards, then the first text. Each wait is
    // asserted, because reading a page that is not up yet would put the later checks on the wrong
    // screen.
    scenario::TutorialDriver d(std::get<0>(GetParam()), 4);
    ASSERT_TRUE(d.StepUntil([&] { return d.TitleCardUp(); }, 10));
    Check(*d.world, "tutorial_title_card");
    d.ReadStory();
    ASSERT_TRUE(d.StepUntil([&] { return d.TitleCardUp(); }, 10));
    d.ReadStory();
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }));
    Check(*d.world, "tutorial_text");
    d.ReadStory();
    ASSERT_TRUE(d.WaitFor(Step::Chests));
    Check(*d.world, "tutorial_chests");
    // This step is checked twice, first with its text open and again after the text has been read.
    ASSERT_TRUE(d.PlayOn([&] { return d.Guide()->GetStep() == Step::FireballButton; }));
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }, 10));
    Check(*d.world, "tutorial_fireball_text");
    d.ReadStory();
    ASSERT_TRUE(d.WaitFor(Step::FireballButton));
    Check(*d.world, "tutorial_fireball");
    ASSERT_TRUE(d.PlayOn([&] { return d.PassPanelOpen(); }));
    Check(*d.world, "tutorial_passed");
}

// Two languages by six shapes make twelve runs of each test. Names such as en_19_5x9 may hold only
// letters, digits and underscores, which is why the table writes 19_5x9 without a dot.
INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, ScreenShapesTest,
                         ::testing::Combine(::testing::Values("en", "ru"),
                                            ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
