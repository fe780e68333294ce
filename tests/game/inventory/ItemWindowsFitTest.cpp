// Every label of the shared windows fits its box at its smallest allowed size, in both
// languages at 540x960, with the longest real texts each window can be given: the catalogue's
// story, tutorial and quest lines, item descriptions and names, and the largest counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/services/TestServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/inventory/DescriptionWindow.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryCodeWriteWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryWindow.h"
#include "game/inventory/QuestData.h"
#include "game/inventory/QuestManager.h"
#include "game/inventory/StoryWindow.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/TextPattern.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/spells/SpellManager.h"
#include "game/spells/SpellModel.h"

namespace {

using game::InventoryHelper;
using game::TasksAndIndexes;

// Counts characters of UTF-8 text by skipping continuation bytes, whose top bits are 10. A
// Cyrillic letter takes two bytes but counts once, so Russian texts are not overrated.
std::size_t CodePoints(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Keeps the longer text in best; on a tie the earlier one stays. Length is in characters, not
// drawn width.
void Longest(std::string& best, const std::string& candidate) {
    if (CodePoints(candidate) > CodePoints(best)) {
        best = candidate;
    }
}

// The test parameter is the device language, so the whole game is started anew for each one.
class ItemWindowsFitTest : public ::testing::TestWithParam<std::string> {
protected:
    ItemWindowsFitTest() {
        // Must be set before the scenes load, so the game starts up with this language.
        services.device.language = GetParam();
        // This is static state that outlives a world, so a task left by an earlier test is cleared
        // first.
        TasksAndIndexes::CURRENT_TASK.clear();
        world.Scenes().LoadScene(game::RegisterScenes(world));
        // Ready means the game scene is loaded and the loading scene is gone; checking the first
        // alone could pass while both are up.
        EXPECT_TRUE(world.StepUntil(
            [&] {
                return world.Scenes().IsLoaded(TasksAndIndexes::GAME_SCENE_INDEX) &&
                       !world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
            },
            900));
    }

    InventoryHelper& Bag() { return *InventoryHelper::Instance(); }
    const game::LanguageHelper& Texts() { return *game::LanguageHelper::Instance(); }

    // Opens the window, lets it lay out and lists every shown label that does not fit.
    void ExpectFits(engine::Window& window, const std::string& what) {
        // Thirty frames of 1/60 s give the window half a second to settle before its labels are
        // measured.
        for (int i = 0; i < 30; ++i) {
            world.Advance(1.0 / 60);
        }
        ASSERT_TRUE(window.IsOpen()) << what;
        std::vector<engine::Text*> labels;
        window.Owner().GetComponentsInChildren(labels);
        std::vector<std::string> faults;
        for (const engine::Text* label : labels) {
            const auto* rect = label->Owner().GetComponent<engine::RectTransform>();
            const engine::Vec2 box = rect->Size();
            const engine::TextLayoutResult& layout = label->CurrentLayout();
            // Half a unit of overshoot is tolerated: in a box 40 high a layout of 40.5 passes and
            // 40.6 fails. A word split across lines is a fault even when the text fits.
            if (layout.height > box.y + 0.5f || layout.width > box.x + 0.5f || layout.brokeWord) {
                faults.push_back(label->Owner().Name() + ": \"" + label->GetText() + "\"");
            }
        }
        EXPECT_TRUE(faults.empty()) << what << ":\n  " << testing::PrintToString(faults);
        // Closed here so that the next window is measured alone; the extra frame lets the closing
        // take effect.
        window.Close();
        world.Advance(1.0 / 60);
    }

    // The screen size is global, so it is put back for the tests that follow.
    ~ItemWindowsFitTest() override { engine::Screen::Reset(); }

    engine::TestServices services{TORCHDEEP_DATA_DIR};
    engine::World world;
};

TEST_P(ItemWindowsFitTest, LabelsFitWithTheLongestTexts) {
    engine::Screen::Set(540, 960);
    const game::LanguageHelper& texts = Texts();

    // The story window: the longest line of every run of lines it shows.
    std::string line;
    for (const auto& chapter : texts.story.chapters) {
        for (const auto& page : chapter.chapterText) {
            for (const std::string& l : page.text)
                Longest(line, l);
        }
    }
    for (const auto& stage : texts.tutorial.stages) {
        for (const std::string& l : stage.text)
            Longest(line, l);
    }
    for (const game::QuestData* quest : game::QuestManager::Instance()->GetAllQuests()) {
        for (const auto* lines :
             {&quest->Speech(), &quest->RepeatSpeech(), &quest->CompletionSpeech()}) {
            for (const std::string& l : *lines)
                Longest(line, l);
        }
    }
    // Two lines make the window offer next and skip; the single line below makes it the last page,
    // with OK.
    Bag().ShowStoryWindow({line, line}, false, {}, nullptr);
    ExpectFits(*Bag().storyWindow, "story, next and skip");
    Bag().ShowStoryWindow({line}, false, {}, nullptr);
    ExpectFits(*Bag().storyWindow, "story, OK");

    // The bag at its fullest: every kind at the largest count a save holds.
    std::string description;
    std::string name;
    for (const game::InventoryItemData* item : Bag().inventoryItems) {
        // Written straight to the store, so the bag reads these counts when it is opened below.
        services.prefs.SetInt("INVENTORY_ITEM_" + item->AssetName(), INT_MAX);
        // The pattern's placeholder is filled with a wide number before measuring, since the
        // filled text is what a label shows.
        Longest(description, game::FormatPattern(item->Description(), 9999.0f));
        Longest(name, item->ItemName);
    }
    // Spell names compete with item names, and the overall longest is used for the loot window.
    for (const auto& spell : game::SpellManager::Instance()->Spells()) {
        Longest(name, spell->SpellName());
    }
    Bag().OnBtnInventoryPressed();
    ExpectFits(*Bag().inventory, "bag");
    // ExpectFits closed the window directly, so the flag is reset by hand before the bag is opened
    // again.
    Bag().inventoryShowed = false;
    for (const game::InventoryItemData* item : Bag().inventoryItems) {
        services.prefs.DeleteKey("INVENTORY_ITEM_" + item->AssetName());
    }
    Bag().OnBtnInventoryPressed();
    ExpectFits(*Bag().inventory, "empty bag");
    Bag().inventoryShowed = false;

    // The loot window: its longest sentence with the longest name, four of the longest cells.
    std::string sentence;
    // Each pattern is compared after the longest name is put in, because the shortest pattern may
    // not stay the shortest once filled.
    for (const std::string* pattern : {&texts.labels.chest_desc, &texts.labels.chest_empty,
                                       &texts.labels.you_found, &texts.labels.quest_monster_desc}) {
        Longest(sentence, game::FormatPattern(*pattern, name));
    }
    Bag().ShowGetItemWindow(sentence, "", false, {});
    ExpectFits(*Bag().getItemWindow, "loot sentence");
    auto& loot = *Bag().getItemWindow;
    // Opened with an empty loot list, so the cells come from the loop below and nothing is added
    // to the bag.
    Bag().ShowGetItemWindow({}, "", "", false, {});
    for (int i = 0; i < 4; ++i) {
        loot.makeCell(*loot.itemsContainer, "",
                      name + game::FormatPattern(texts.labels.item_amount, "99999"));
    }
    ExpectFits(loot, "loot cells");

    // The description window with the longest text and the largest count.
    services.prefs.SetInt("INVENTORY_ITEM_BigHealPotion", INT_MAX);
    Bag().ShowDescriptionWindowWithBtnUse(*Bag().GetNeededDataByName("BigHealPotion"));
    // Replaces the potion's own text after opening, which keeps its counter and use button in the
    // measured layout.
    Bag().inventoryDesc->description->SetText(description);
    ExpectFits(*Bag().inventoryDesc, "description");

    // The code lock with a long input and the longest decoy of each chest.
    for (const game::InventoryItemData* item : Bag().inventoryItems) {
        // The cast gives null for kinds that are not quest items; of the rest, those opened by a
        // code go on.
        const auto* chest = dynamic_cast<const game::QuestInventoryItem*>(item);
        if (chest == nullptr || chest->ActionType() != game::ActionType::CodeWrite) {
            continue;
        }
        Bag().ShowCodeWriteWindow(*chest);
        auto& lock = *Bag().inventoryCodeWrite;
        std::string longest;
        // Decoys have two symbols, so the longest symbol doubled is at least as long as any pair:
        // "7" gives "77".
        for (const std::string& s : chest->Symbols())
            Longest(longest, s + s);
        lock.makeSymbolButton(*lock.symbolBtnsContainer).Init(longest, lock);
        // Twelve presses of a two-character decoy offer 24 characters to the input label.
        for (int i = 0; i < 12; ++i) {
            lock.OnBtnSymbol(longest);
        }
        ExpectFits(lock, chest->AssetName());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemWindowsFitTest, testing::Values("en", "ru"));

}  // namespace
