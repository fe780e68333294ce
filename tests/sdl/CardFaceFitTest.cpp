// A card's face read at a glance: every card's name in both languages fits the name plate at
// its smallest allowed size, and the health and attack numbers come out on screen at least as
// tall as the hero's own numbers beside the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "PackagedSceneFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/TextLayout.h"
#include "game/board/CardData.h"
#include "game/board/Tile.h"
#include "game/board/TileData.h"
#include "game/level/PlayerController.h"
#include "game/level/SpeechBubble.h"
#include "game/progression/Character.h"
#include "game/scenarios/FloorDriver.h"
#include "game/scenes/CardTemplate.h"
#include "game/scenes/GameContent.h"

namespace sdltest {
namespace {

// Adds helpers that work in canvas pixels, of which two make one frame pixel. AroundObject() turns
// an object and a world size into a canvas rectangle, and WhiteRows() counts the lit rows inside
// such a rectangle.
class CardFaceFitTest : public PackagedSceneFixture {
protected:
    // Canvas rows (sampled at the frame's pixels) inside `r` that hold a near-white pixel: the
    // height of the white digits drawn there.
    int WhiteRows(engine::Rect r) {
        int rows = 0;
        for (float y = r.y; y < r.y + r.h; y += 2) {  // one pixel of the 540x960 frame
            for (float x = r.x; x < r.x + r.w; x += 2) {
                const Rgba c = At(x, y);
                // The darkest channel decides, so a strong colour such as (255, 40, 40) does not
                // pass as white: its minimum is 40.
                if (std::min({c.r, c.g, c.b}) >= 215) {
                    ++rows;
                    // One hit is enough for a row. The result is a height in frame pixels, at most
                    // about 100 for a rectangle 200 canvas pixels high.
                    break;
                }
            }
        }
        return rows;
    }
    // Needs a main camera. The rectangle is centred on the object: at 100 pixels a unit, a size of
    // 5.2 by 0.6 becomes 520 by 60, starting 260 and 30 before the centre.
    static engine::Rect AroundObject(const engine::SceneObject& o, engine::Vec2 worldSize) {
        const engine::Vec2 c = engine::Camera::Main()->WorldToCanvasPoint(o.WorldPosition());
        const float ppu = engine::Camera::Main()->PixelsPerUnit();
        return {c.x - worldSize.x * ppu / 2, c.y - worldSize.y * ppu / 2, worldSize.x * ppu,
                worldSize.y * ppu};
    }
};

// No card has to be dealt for its name to be checked: one real label lends its box and text
// settings, and the name of each listed definition is laid out with them.
TEST_F(CardFaceFitTest, EveryCardNameFitsItsPlateInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        scenario::FloorDriver d(0, 2, 5, nullptr, language);
        // Fetched anew for each language, after the driver for that language has been made.
        const game::Definitions& defs = game::GameContent::Get();
        std::vector<const game::TileData*> cards;
        // Generic because the lists hold different card types; their pointers convert to the
        // common TileData base.
        const auto add = [&](const auto& list) {
            cards.insert(cards.end(), list.begin(), list.end());
        };
        add(defs.Monsters());
        add(defs.Bosses());
        add(defs.Chests());
        add(defs.Traps());
        add(defs.Piles());
        add(defs.NPCs());
        add(defs.QuestMonsters());
        add(defs.Coins());
        add(defs.Drinkables());
        // Guards against an empty pass: with no cards loaded, the loop below would check nothing
        // and succeed.
        ASSERT_GT(cards.size(), 20u);
        // The name label of a real card, measured as drawn on a full-size board: two canvas
        // pixels a board unit per hundred.
        ASSERT_TRUE(d.Settle());
        ASSERT_FALSE(d.Occupied().empty());
        const engine::WorldText& label = *d.CardAt(d.Occupied().front())->objectName;
        const float scale = 200;
        const engine::Vec2 box = label.size * scale;
        engine::TextSettings smallest;
        // A minimum of zero or less means the label does not shrink, and a minimum above the
        // normal size is ignored. At scale 200, size 0.3 with minimum 0.2 gives 40, and with
        // minimum 0 it gives 60.
        smallest.fontSize =
            (label.minFontSize > 0 ? std::min(label.minFontSize, label.fontSize) : label.fontSize) *
            scale;
        smallest.wrap = label.wrap;
        smallest.lineSpacing = label.lineSpacing;
        smallest.alignment = label.alignment;
        int shrunk = 0;
        for (const game::TileData* card : cards) {
            ASSERT_FALSE(card->Name.empty()) << card->AssetName();
            engine::TextBlock block;
            block.SetText(card->Name, true);
            const engine::TextLayoutResult at =
                engine::TextLayout::Layout(block.Runs(), smallest, box, *metrics);
            // Width and height alone are not enough: a word too long for the plate can be split to
            // fit, which counts as a failure. Half a pixel is allowed for rounding.
            EXPECT_TRUE(!at.brokeWord && at.width <= box.x + 0.5f && at.height <= box.y + 0.5f)
                << card->AssetName() << " \"" << card->Name << "\" needs " << at.width << "x"
                << at.height << " in " << box.x << "x" << box.y;
            engine::TextSettings full = smallest;
            full.fontSize = label.fontSize * scale;
            // Without wrapping the width is that of the whole name on one line, so a name counts
            // as shrunk when that line at full size is wider than the plate.
            full.wrap = false;
            const engine::TextLayoutResult natural =
                engine::TextLayout::Layout(block.Runs(), full, box, *metrics);
            shrunk += natural.width > box.x ? 1 : 0;
        }
        // The plate is narrow: some names do need the shrinking.
        if (std::string(language) == "ru") {
            EXPECT_GT(shrunk, 0);
        }
    }
}

// What `label` needs for `text` at its smallest size, drawn at `scale` canvas pixels a unit, and
// whether that fits its box.
std::string Misfit(const engine::WorldText& label, const std::string& text, float scale,
                   const engine::FontMetrics& metrics) {
    // The result is empty when the text fits, so callers test for that and print anything else as
    // the failure message. Box and font must use the same scale, or the comparison means nothing.
    const engine::Vec2 box = label.size * scale;
    engine::TextSettings smallest;
    smallest.fontSize =
        (label.minFontSize > 0 ? std::min(label.minFontSize, label.fontSize) : label.fontSize) *
        scale;
    smallest.wrap = label.wrap;
    smallest.lineSpacing = label.lineSpacing;
    engine::TextBlock block;
    block.SetText(text, true);
    const engine::TextLayoutResult at =
        engine::TextLayout::Layout(block.Runs(), smallest, box, metrics);
    if (!at.brokeWord && at.width <= box.x + 0.5f && at.height <= box.y + 0.5f) {
        return {};
    }
    return "\"" + text + "\" needs " + std::to_string(at.width) + "x" + std::to_string(at.height) +
           " in " + std::to_string(box.x) + "x" + std::to_string(box.y);
}

// Monsters, bosses, NPCs and quest monsters are measured against the bubble of one real card, the
// playable characters against the hero's own bubble.
TEST_F(CardFaceFitTest, EverySpokenLineFitsItsBubbleInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        scenario::FloorDriver d(0, 2, 5, nullptr, language);
        ASSERT_TRUE(d.Settle());
        ASSERT_FALSE(d.Occupied().empty());
        const engine::WorldText& cardLine = *d.CardAt(d.Occupied().front())->speechContainer->text;
        const game::Definitions& defs = game::GameContent::Get();
        // Holds addresses of speeches that belong to the definitions; nothing is copied.
        std::vector<const game::MonsterSpeech*> speeches;
        for (const auto* m : defs.Monsters()) {
            speeches.push_back(&m->MonsterSpeech());
        }
        for (const auto* m : defs.Bosses()) {
            speeches.push_back(&m->MonsterSpeech());
        }
        for (const auto* n : defs.NPCs()) {
            speeches.push_back(&n->MonsterSpeech());
        }
        for (const auto* q : defs.QuestMonsters()) {
            speeches.push_back(&q->MonsterSpeech());
        }
        int lines = 0;
        for (const game::MonsterSpeech* speech : speeches) {
            // The lists are named by hand here and for the hero below, so a new kind of speech is
            // measured only once it is added.
            for (const auto* list :
                 {&speech->take_damage, &speech->spell_apply, &speech->card_open}) {
                for (const std::string& line : *list) {
                    ++lines;
                    const std::string misfit = Misfit(cardLine, line, 200, *metrics);
                    EXPECT_TRUE(misfit.empty()) << misfit;
                }
            }
        }
        // Proves that lines were really found; empty speech lists would otherwise pass unnoticed.
        EXPECT_GT(lines, 20);
        game::PlayerController* hero = d.World().FindObjectOfType<game::PlayerController>();
        ASSERT_NE(hero, nullptr);
        const engine::WorldText& heroLine = *hero->speechContainer->text;
        for (const auto* character : defs.Characters()) {
            const game::HeroSpeech& h = character->HeroSpeech();
            for (const auto* list :
                 {&h.take_damage, &h.kill, &h.spell_apply.fireball_speeches,
                  &h.spell_apply.waterDome_speeches, &h.spell_apply.shadowWalk_speeches,
                  &h.card_open.monsters_speeches, &h.card_open.traps_speeches,
                  &h.card_open.chests_speeches, &h.card_open.piles_speeches,
                  &h.card_open.quests_speeches}) {
                for (const std::string& line : *list) {
                    // The hero's bubble is measured at 100 canvas pixels a unit, half the card
                    // scale: a label 3 units wide is 300 pixels here and would be 600 on a card.
                    const std::string misfit = Misfit(heroLine, line, 100, *metrics);
                    EXPECT_TRUE(misfit.empty()) << character->AssetName() << " " << misfit;
                }
            }
        }
    }
}

// Two cards meeting to merge grow by half; their names, however long, stay on their own cards.
TEST_F(CardFaceFitTest, MergingCardsKeepTheirNamesApart) {
    // Declared before the driver, which is given a pointer to this floor, so the floor outlives
    // it.
    scenario::FixtureCards cards;
    game::Level& floor = cards.Floor();
    // Made first because both monsters below name it as what they merge into.
    const game::MonsterData* result = cards.Monster("Giant", 9, 3);
    floor.monstersCount = 6;
    // Both names contain the word that the search through the draw list looks for, while the
    // merged card's name does not, so only these two are picked up.
    const std::string left = "Скелет с дубинкой и щитом";
    const std::string right = "Скелет-лучник в шлеме";
    floor.monsterDatas = {cards.Monster(left, 2, 1, result), cards.Monster(right, 3, 1, result)};
    scenario::FloorDriver d(0, 0, 1, &floor);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_GE(at.size(), 2u);
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    d.Step(0.9f);  // both have moved together and grown
    Shot(d.World(), "card_merge.png");
    // Positions come from the draw commands, not from pixels, which gives exact text edges.
    engine::DrawList list;
    engine::Renderer::Build(d.World(), list);
    // Where each name's lines are drawn, in canvas pixels.
    std::vector<engine::Rect> names;
    for (const engine::DrawCommand& c : list.commands) {
        const auto* text = std::get_if<engine::DrawText>(&c);
        if (!text || text->runs.empty()) {
            continue;
        }
        // A name can be drawn as several runs, for instance one per line. They are joined to
        // recognise it, and their outermost edges give its full extent.
        std::string joined;
        // The limits start reversed, so the first run replaces both.
        float x0 = 1e9f, x1 = -1e9f;
        for (const engine::DrawTextRun& run : text->runs) {
            joined += run.text + " ";
            // The measured width is multiplied by the run's stretch to get what is on screen: 80
            // at a scale of 1.5 takes up 120.
            const float w = metrics->Width(run.text, run.size, run.bold) * run.scaleX;
            x0 = std::min(x0, run.position.x);
            x1 = std::max(x1, run.position.x + w);
        }
        if (joined.find("Скелет") != std::string::npos) {
            // The height of 1 is a filler; only x and width are used below.
            names.push_back({x0, text->runs.front().position.y, x1 - x0, 1});
        }
    }
    // Exactly two means both cards still show their own names at this moment of the merge.
    ASSERT_EQ(names.size(), 2u);
    // Drawing order need not be left to right, and the comparison needs the left name first.
    std::sort(names.begin(), names.end(),
              [](const engine::Rect& a, const engine::Rect& b) { return a.x < b.x; });
    // If the left name starts at 300 and is 180 wide, the right one must start beyond 480;
    // touching already fails.
    EXPECT_LT(names[0].x + names[0].w, names[1].x)
        << "the names run into each other: " << names[0].x + names[0].w << " past " << names[1].x;
}

TEST_F(CardFaceFitTest, CardNumbersAreAsTallAsTheHerosOwn) {
    scenario::FloorDriver d(0, 2, 5);
    ASSERT_TRUE(d.Settle());
    // Open cards until a monster shows its numbers.
    game::Tile* monster = nullptr;
    for (size_t at : d.Occupied()) {
        if (monster) {
            break;
        }
        // Taken before opening, so the same tile can be examined afterwards.
        game::Tile* tile = d.CardAt(at);
        if (!tile || !d.Open(at)) {
            continue;
        }
        d.Step(0.6f);
        // Not each tile has a health box, and one that exists may be hidden, so both are checked
        // before the tile counts as a monster.
        if (tile->healthBox && tile->healthBox->ActiveInHierarchy()) {
            monster = tile;
        }
    }
    ASSERT_NE(monster, nullptr) << "no monster on the floor's first cards";
    ASSERT_TRUE(d.Settle());
    Shot(d.World(), "card_numbers.png");

    // The parent's scale is used, so the card's own scale does not enter the size of the sampled
    // square.
    const float boardScale = monster->Owner().Parent()->WorldScale().x;
    // The square's side is 0.34 of a card's width in world units: a card 2 wide on a board scaled
    // by 0.5 gives 0.34.
    const float badge = 0.34f * game::kCardWidth * boardScale;
    const int cardDigits = WhiteRows(AroundObject(*monster->healthBox, {badge, badge}));
    game::PlayerController* hero = d.World().FindObjectOfType<game::PlayerController>();
    ASSERT_NE(hero, nullptr);
    const int heroDigits = WhiteRows(AroundObject(hero->healthText->Owner(), {5.2f, 0.6f}));
    // Makes sure the hero's digits were found at all; with 0 rows on both sides the next
    // comparison would pass.
    EXPECT_GT(heroDigits, 6);
    EXPECT_GE(cardDigits, heroDigits)
        << "card " << cardDigits << " px, hero " << heroDigits << " px";
}

}  // namespace
}  // namespace sdltest
