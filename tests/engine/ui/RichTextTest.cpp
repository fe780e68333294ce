#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

RichRun Run(std::string text) {
    RichRun r;
    r.text = std::move(text);
    return r;
}
RichRun Colored(std::string text, Color c) {
    RichRun r = Run(std::move(text));
    r.color = c;
    return r;
}

struct ParseCase {
    std::string markup;
    std::vector<RichRun> runs;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.markup;
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesRuns) {
    EXPECT_EQ(RichText::Parse(GetParam().markup), GetParam().runs) << GetParam().markup;
}

const Color kRed = Color::FromHex(0xFF0000);
const Color kGreen = Color::FromHex(0x008000);
const Color kBlue = Color::FromHex(0x50CDF3);

RichRun Bold(RichRun r) {
    r.bold = true;
    return r;
}
RichRun Sized(RichRun r, float size, float scale = 1) {
    r.size = size;
    r.sizeScale = scale;
    return r;
}
RichRun Linked(RichRun r, std::string link) {
    r.link = std::move(link);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", {Run("plain")}}, ParseCase{"", {}},
        ParseCase{"Deal <color=red>5</color> damage",
                  {Run("Deal "), Colored("5", kRed), Run(" damage")}},
        ParseCase{"<color=#50CDF3>rare</color>", {Colored("rare", kBlue)}},
        ParseCase{"<color=#FF000080>x</color>", {Colored("x", Color::FromRgba8(255, 0, 0, 128))}},
        ParseCase{"<color=\"green\">ok</color>", {Colored("ok", kGreen)}},
        // Nesting: the inner colour wins, the outer one returns after it.
        ParseCase{"<color=red>a<color=green>b</color>c</color>",
                  {Colored("a", kRed), Colored("b", kGreen), Colored("c", kRed)}},
        ParseCase{"<b>a<color=red>b</color></b>c",
                  {Bold(Run("a")), Bold(Colored("b", kRed)), Run("c")}},
        ParseCase{"<size=50>big<size=50%>half</size></size>",
                  {Sized(Run("big"), 50), Sized(Run("half"), 50, 0.5f)}},
        // Closing an inner tag brings back the outer one, not the plain text.
        ParseCase{"<size=50>a<size=20>b</size>c</size>d",
                  {Sized(Run("a"), 50), Sized(Run("b"), 20), Sized(Run("c"), 50), Run("d")}},
        ParseCase{"<b>a<b>b</b>c</b>d", {Bold(Run("abc")), Run("d")}},
        // Unclosed tags run to the end; stray closings vanish.
        ParseCase{"<color=red>open", {Colored("open", kRed)}},
        ParseCase{"a</color></b>b", {Run("ab")}},
        // Unknown tags, bad values and lone brackets are text.
        ParseCase{"<sprite=3> x", {Run("<sprite=3> x")}},
        ParseCase{"<color=nocolour>x</color>", {Run("<color=nocolour>x")}},
        ParseCase{"<color=#12345>x", {Run("<color=#12345>x")}},
        ParseCase{"<size=abc>x", {Run("<size=abc>x")}},
        ParseCase{"1 < 2 <b>b</b>", {Run("1 < 2 "), Bold(Run("b"))}},
        ParseCase{"a <b", {Run("a <b")}},
        ParseCase{
            "<link=\"https://x.org/a\">site</link> and <link=vk>vk</link>",
            {Linked(Run("site"), "https://x.org/a"), Run(" and "), Linked(Run("vk"), "vk")}}));

TEST(RichTextLayout, WrapsAlignsAndBreaksLines) {
    const EstimatedFontMetrics metrics;  // 0.55 x size per character
    TextSettings s;
    s.fontSize = 20;  // 11 px per character, 24 px lines
    const auto layout = [&](std::string markup, float width, TextAnchor a = TextAnchor::UpperLeft) {
        s.alignment = a;
        return TextLayout::Layout(RichText::Parse(markup), s, {width, 100}, metrics);
    };

    TextLayoutResult r = layout("aaa bbb ccc", 80);  // 7 characters fit in 80
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].text, "aaa bbb");
    EXPECT_EQ(r.runs[1].text, "ccc");
    EXPECT_FLOAT_EQ(r.runs[1].box.y, 24);
    EXPECT_FLOAT_EQ(r.height, 48);

    r = layout("ab\n\ncd", 500);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_FLOAT_EQ(r.runs[1].box.y, 48) << "an empty line keeps its height";

    r = layout("abcdefghij", 44);  // a word longer than the line is cut
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_EQ(r.runs[0].text, "abcd");

    // A path too long for the line breaks after its slashes, filling each line, and only a
    // part still too long is cut; nothing is lost.
    r = layout("kept: /home/player/.local/share/td/prefs.sqlite.damaged", 150);  // 13 characters
    std::vector<std::string> lines;
    std::string joined;
    for (const LaidOutRun& run : r.runs) {
        lines.push_back(run.text);
        joined += run.text;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"kept: /home/", "player/", ".local/share/", "td/",
                                               "prefs.sqlite.", "damaged"}));
    EXPECT_EQ(joined, "kept: /home/player/.local/share/td/prefs.sqlite.damaged");

    r = layout("ab", 100, TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(r.runs[0].box.x, 100 - 22);
    EXPECT_FLOAT_EQ(r.runs[0].box.y, 100 - 24);
    r = layout("ab", 100, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(r.runs[0].box.x, 39);
    EXPECT_FLOAT_EQ(r.runs[0].box.y, 38);

    // Styles split a line into runs placed one after another.
    r = layout("a<color=red>bb</color>c", 500);
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_FLOAT_EQ(r.runs[1].box.x, 11);
    EXPECT_FLOAT_EQ(r.runs[2].box.x, 33);
}

TEST(RichTextLayout, ASignStaysWithItsNumber) {
    const EstimatedFontMetrics metrics;  // 11 px per character at 20
    TextSettings s;
    s.fontSize = 20;
    // Each line: where the wrap would fall between a lone sign and its number.
    struct Case {
        std::string markup;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"Damage 10 + <color=green>2</color>", 110, {"Damage 10", "+ 2"}},
        {"bonus of + 1 damage", 100, {"bonus of", "+ 1", "damage"}},
        {"heals - 3 now", 80, {"heals", "- 3 now"}},
        {"x +1 damage", 66, {"x +1", "damage"}},
        {"a + b", 22, {"a", "+ b"}},  // too narrow even so: the pair is cut, nothing lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const TextLayoutResult r =
            TextLayout::Layout(RichText::Parse(c.markup), s, {c.width, 500}, metrics);
        std::vector<std::string> lines;
        float y = -1;
        for (const LaidOutRun& run : r.runs) {
            if (run.box.y != y) {
                lines.emplace_back();
                y = run.box.y;
            }
            lines.back() += run.text;
        }
        if (c.width >= 44) {
            EXPECT_EQ(lines, c.lines);
        } else {
            std::string joined;
            for (const std::string& l : lines) {
                joined += l;
            }
            EXPECT_EQ(joined, "a+ b");
        }
    }
}

TEST(RichTextLayout, BestFitShrinksToTheLargestSizeThatFits) {
    const EstimatedFontMetrics metrics;
    TextSettings s;
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 60;
    const auto runs = RichText::Parse("abcdefghij");  // 10 characters, one word
    // 200 px wide: 10 x 0.55 x size <= 200 -> size 36; height 1.2 x 36 fits in 100.
    EXPECT_FLOAT_EQ(TextLayout::Layout(runs, s, {200, 100}, metrics).fontSize, 36);
    // Too small a box: the minimum size.
    EXPECT_FLOAT_EQ(TextLayout::Layout(runs, s, {10, 5}, metrics).fontSize, 10);
    // Plenty of room: the maximum.
    EXPECT_FLOAT_EQ(TextLayout::Layout(runs, s, {1000, 1000}, metrics).fontSize, 60);
    // A long path that breaks after its slashes fits without shrinking to the minimum: 8
    // characters a line at 45 (24.75 px each in 200), four lines of 54 px in 220.
    EXPECT_FLOAT_EQ(
        TextLayout::Layout(RichText::Parse("/aaaaaa/bbbbbb/cccccc/dddddd"), s, {200, 220}, metrics)
            .fontSize,
        45);
}

class TextLinkTest : public enginetest::UiTest {};

TEST_F(TextLinkTest, FindsTheLinkUnderAPointAsDrawn) {
    SceneObject& canvas = MakeCanvas("c");
    RectTransform& rt = MakeElement(canvas, "info", 100, 1000, 300, 200);
    Text& text = rt.Owner().AddComponent<Text>();
    text.settings.fontSize = 20;  // 11 px a character, 24 px lines
    text.SetText("Visit <link=\"https://a.example\">our site</link>\nor <link=vk>vk</link>");
    // The label's top-left corner is at (100, 1920 - 1200).
    const Vec2 origin = {100, 720};
    const auto at = [&](float chars, float line) {
        return text.FindLinkAt(origin + Vec2{chars * 11 + 1, line * 24 + 12});
    };
    EXPECT_EQ(at(0, 0), "") << "'Visit' is plain";
    EXPECT_EQ(at(6, 0), "https://a.example");
    EXPECT_EQ(at(13, 0), "https://a.example");
    EXPECT_EQ(at(15, 0), "") << "past the end of the line";
    EXPECT_EQ(at(3, 1), "vk");
    EXPECT_EQ(at(3, 3), "") << "below the text";

    // The same words drawn elsewhere are found there.
    rt.Owner().localScale = {2, 2, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {100, 1200};
    EXPECT_EQ(text.FindLinkAt(origin + Vec2{3 * 22 + 2, 24 * 2 + 24}), "vk");
}

}  // namespace
