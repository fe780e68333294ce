// Every text of the chapter title card and the tutorial's pass panel fits its box with the real
// fonts in both languages, at the label's smallest allowed size: every chapter's number and
// title, the panel's rows with the largest counts a floor can hold, its way on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "game/scenarios/TutorialDriver.h"
#include "sdl/SdlFontMetrics.h"

namespace {

// The parameter is the language code that the test hands to the tutorial driver.
class TutorialFitTest : public sdltest::OffscreenFixture,
                        public ::testing::WithParamInterface<const char*> {};

// Walks the tree depth first from `root` itself and returns the first text on an object of that
// name. An object with the right name but no Text doesn't end the search: its children and later
// siblings are still tried. Returns null when nothing matches, which `check` reports as a failure.
engine::Text* TextNamed(engine::SceneObject& root, const std::string& name) {
    // A std::function, because the lambda calls itself through the captured variable.
    std::function<engine::Text*(engine::SceneObject&)> walk =
        [&](engine::SceneObject& o) -> engine::Text* {
        if (o.Name() == name) {
            if (auto* t = o.GetComponent<engine::Text>()) {
                return t;
            }
        }
        for (const auto& c : o.Children()) {
            if (auto* f = walk(*c)) {
                return f;
            }
        }
        return nullptr;
    };
    return walk(root);
}

TEST_P(TutorialFitTest, EveryTextFitsItsBox) {
    const sdl::SdlFontMetrics metrics(*fonts);
    scenario::TutorialDriver d(GetParam());
    const game::LanguageHelper& lang = d.Lang();
    std::vector<std::string> misfits;
    // ASSERT_NE leaves only this lambda, so a missing label fails the test but the remaining texts
    // are still measured. The text goes straight to the layout and is never set on the label, so
    // one label can be tried with many texts.
    const auto check = [&](const engine::Text* label, const std::string& text) {
        ASSERT_NE(label, nullptr) << text;
        const engine::Vec2 box = label->Owner().GetComponent<engine::RectTransform>()->Size();
        const auto layout = engine::TextLayout::Layout(engine::RichText::Parse(text),
                                                       label->settings, box, metrics);
        // A word broken across lines counts as a misfit even if the size fits. The half unit
        // absorbs rounding: a box 200 wide accepts 200.5 and refuses 201.
        if (layout.brokeWord || layout.width > box.x + 0.5f || layout.height > box.y + 0.5f) {
            misfits.push_back(label->Owner().Name() + ": '" + text + "' needs " +
                              std::to_string(layout.width) + "x" + std::to_string(layout.height));
        }
    };

    game::StoryController& story = *game::StoryController::Instance();
    for (const game::TR_Chapter& c : lang.story.chapters) {
        check(story.chapterTitle.Get(), std::to_string(c.chapterNumber));
        check(story.chapterName.Get(), c.chapterTitle);
    }
    check(TextNamed(story.container->Owner(), "ChapterCaption"), lang.labels.story_chapter);

    game::TutorialPassPanel& panel = *d.PassPanel();
    check(TextNamed(panel.Owner(), "Title"), lang.labels.tutorial_passed);
    check(TextNamed(panel.Owner(), "win_monsters"), lang.labels.win_monsters);
    check(TextNamed(panel.Owner(), "win_chests"), lang.labels.win_chests);
    check(TextNamed(panel.Owner(), "win_traps"), lang.labels.win_traps);
    check(TextNamed(panel.Owner(), "win_piles"), lang.labels.win_piles);
    for (const auto& count : panel.statsTexts) {
        check(count.Get(), "999");
    }
    check(TextNamed(panel.btnNextLevel->Owner(), "Caption"), lang.btns.btn_next_level);
    // Checked once at the end, so a single failure lists each misfit with the size it needs.
    EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TutorialFitTest, ::testing::Values("en", "ru"));

}  // namespace
