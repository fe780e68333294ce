// The spell panel on the real game screen: each button's count of casts fits its badge with the
// largest count a fully upgraded spell reaches, and a spell chosen mid-cast shows its outline.
// The frames are kept as PNG files beside the test's output (spell_panel_*.png) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "PackagedSceneFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/PrefsNames.h"
#include "game/scenarios/FloorDriver.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellItem.h"
#include "game/spells/SpellModel.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {
namespace {

class SpellPanelFitTest : public PackagedSceneFixture {
protected:
    void Shot(scenario::FloorDriver& d, const std::string& name) {
        PackagedSceneFixture::Shot(d.World(), "spell_panel_" + name + ".png");
    }
    // A floor of monsters and chests with all three spells in the slots.
    std::unique_ptr<scenario::FloorDriver> Start() {
        game::Level& floor = cards.Floor();
        floor.monstersCount = 4;
        floor.monsterDatas = {cards.Monster("Ogre", 10, 1)};
        floor.chests = 4;
        floor.chestsDatas = {cards.Chest("Box")};
        auto d = std::make_unique<scenario::FloorDriver>(0, 1, 1, &floor);
        engine::Prefs& prefs = d->Prefs();
        using game::PrefsNames;
        prefs.SetInt(std::string(PrefsNames::SPELLS_AVAILABLE), 3);
        const char* slots[] = {"Fireball", "WaterDome", "ShadowWalk"};
        for (int i = 0; i < 3; ++i) {
            prefs.SetString(std::string(PrefsNames::SPELL_ITEM) + slots[i], "");
            prefs.SetString(
                std::string(PrefsNames::SPELL_CHOSEN) + std::to_string(i) + "_" + slots[i], "");
        }
        game::SceneFlow::GoThroughLoading(game::TasksAndIndexes::TASK_GAME_SCENE,
                                          game::TasksAndIndexes::GAME_SCENE_INDEX);
        EXPECT_TRUE(d->WaitForFloor());
        d->Step(7.3f);
        EXPECT_TRUE(d->Settle());
        return d;
    }

    scenario::FixtureCards cards;
};

// The most casts a spell can have: its uses plus every step of its uses row.
int MostUses(const game::SpellModel& spell) {
    const auto& table = spell.SpellUpgradeData();
    int most = spell.AssignedSpell().NumberOfUses();
    if (table.SpellStatsNames().empty()) {
        return most;
    }
    const std::string& uses = table.SpellStatsNames().back();
    for (const auto& row : table.UpgradeDatas()) {
        if (row.statName == uses) {
            const auto steps =
                std::min(row.statValue.size(), static_cast<size_t>(table.SpellMaxUpgradeLevels()));
            for (size_t j = 0; j < steps; ++j) {
                most += row.statValue[j];
            }
        }
    }
    return most;
}

TEST_F(SpellPanelFitTest, TheCountOfCastsFitsItsBadgeAtItsLargest) {
    auto d = Start();
    const auto buttons = game::SpellHelper::Instance()->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (game::SpellItem* button : buttons) {
        const std::string text = std::to_string(MostUses(*button->SpellData()));
        SCOPED_TRACE(button->SpellData()->SpellName() + " with " + text);
        const engine::Text& label = *button->counter;
        const engine::Vec2 box = label.Owner().GetComponent<engine::RectTransform>()->Size();
        engine::TextSettings smallest = label.settings;
        smallest.fontSize = smallest.minSize;
        for (const engine::TextSettings& s : {label.settings, smallest}) {
            const auto layout =
                engine::TextLayout::Layout(engine::RichText::Parse(text), s, box, *metrics);
            EXPECT_FALSE(layout.brokeWord);
            EXPECT_LE(layout.width, box.x + 0.5f);
            EXPECT_LE(layout.height, box.y + 0.5f);
        }
    }
}

TEST_F(SpellPanelFitTest, AFireballChosenMidCastShowsItsOutline) {
    auto d = Start();
    game::SpellItem* fire = game::SpellHelper::Instance()->GetSpellObject("Fireball");
    ASSERT_NE(fire, nullptr);
    for (size_t i : d->Occupied()) {
        if (d->CardAt(i)->GetTileModel()->TileData()->TileType() == game::TileType::Monster) {
            ASSERT_TRUE(d->Open(i));
            break;
        }
    }
    ASSERT_FALSE(fire->block);
    const engine::Rect r = fire->Owner().GetComponent<engine::RectTransform>()->WorldRect();
    // The ring just outside the button's frame, left of it, against the top bar.
    const engine::Rect ring{r.x - 12, r.y + r.h * 0.3f, 14, r.h * 0.4f};
    Shot(*d, "before_cast");
    const Rgba bar = At(r.x - 5, r.y + r.h * 0.5f);
    const int before = CountDiffering(ring, bar, 40);
    ASSERT_TRUE(engine::Tap(fire->Owner()));
    ASSERT_TRUE(fire->IsSelected());
    Shot(*d, "mid_cast");
    EXPECT_GT(CountDiffering(ring, bar, 40), before + 20) << "the outline is not drawn";
}

}  // namespace
}  // namespace sdltest
