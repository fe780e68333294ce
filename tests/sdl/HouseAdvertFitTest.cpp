// Every text of our own advert window fits its box with the real fonts, in both languages, at
// the label's smallest allowed size: no tip is cut and no line runs out of its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/FontMetrics.h"
#include "engine/services/Json.h"
#include "engine/services/TestServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "game/localization/AdvertsRecord.h"
#include "game/localization/TextPattern.h"
#include "game/scenes/HouseAdvert.h"
#include "game/services/HouseAdvertWindow.h"
#include "sdl/SdlFontMetrics.h"

namespace {

// The base fixture supplies the `fonts` that the test measures with.
class HouseAdvertFitTest : public sdltest::OffscreenFixture {};

// Why `text` does not fit `label`'s box, or empty when it fits.
std::string Misfit(const engine::Text& label, const std::string& text,
                   const engine::FontMetrics& metrics) {
    // The text is laid out with the label's settings and box but never set on the label, so one
    // label can be tried with many texts.
    const engine::Vec2 box = label.Owner().GetComponent<engine::RectTransform>()->Size();
    const auto layout =
        engine::TextLayout::Layout(engine::RichText::Parse(text), label.settings, box, metrics);
    // Half a unit is allowed for rounding, so a line of 300.4 passes in a box 300 wide. A broken
    // word is a misfit even inside the box.
    if (layout.brokeWord || layout.width > box.x + 0.5f || layout.height > box.y + 0.5f) {
        return label.Owner().Name() + ": '" + text + "' needs " + std::to_string(layout.width) +
               "x" + std::to_string(layout.height) + " at size " + std::to_string(layout.fontSize);
    }
    return {};
}

TEST_F(HouseAdvertFitTest, EveryTextFitsItsBoxInBothLanguages) {
    const sdl::SdlFontMetrics metrics(*fonts);
    engine::TestServices services{TORCHDEEP_DATA_DIR};
    engine::World world;
    // The scene's own builder does nothing, so the loaded scene holds only what BuildHouseAdvert
    // puts into it.
    world.Scenes().Register(3, "Persistent", [](engine::Scene&) {});
    game::HouseAdvertWindow& window = game::BuildHouseAdvert(world.Scenes().LoadScene(3));

    for (const char* code : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(code);
        const std::string path = std::string("Languages/Adverts/") + code + ".json";
        const auto texts =
            engine::ReadRecord<game::TR_Adverts>(engine::Services::Assets().ReadText(path), path);
        // With no tips the loop below would check nothing and still pass.
        ASSERT_FALSE(texts.tips.empty());
        // Spare pictures are fine, but a tip beyond the last picture would have none.
        EXPECT_LE(texts.tips.size(), game::HouseAdvertWindow::kPictures.size())
            << "a picture for every tip";
        std::vector<std::string> misfits;
        // Misfits are collected rather than reported one at a time, so a single failure lists all
        // the texts to shorten for that language.
        const auto check = [&](const engine::Ref<engine::Text>& label, const std::string& text) {
            if (std::string why = Misfit(*label, text, metrics); !why.empty()) {
                misfits.push_back(why);
            }
        };
        check(window.title, texts.title);
        // The pattern is measured with its number filled in, as a player sees it. The countdown
        // label is tried with two texts because it shows either one, and so is the reward label.
        check(window.countdown, game::FormatPattern(texts.countdown, "5"));
        check(window.countdown, texts.can_close);
        check(window.reward, texts.reward_pending);
        check(window.reward, texts.reward_earned);
        for (const std::string& tip : texts.tips) {
            check(window.tip, tip);
        }
        EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
    }
}

}  // namespace
