/*
 * Checks line breaking, shrinking, markup and UTF-8 handling, mostly on the laid-out glyphs rather
 * than the source string. Tests change a text's fields or box and read Laid() again, so each read
 * must reflect their current values.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas_test.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace {

using TextTest = CanvasTest;

/// The glyphs as laid out, without spaces, and with a bar between lines.
std::string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A change in the pen's y is what marks a new line; the first glyph has none before it to
        // compare with.
        lines += i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y ? U"|" : U"";
        lines += layout.glyphs[i].glyph->characters;
    }
    return Utf8::Encode(lines);
}

TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "onetwo|three"},
        {"a\nb", "a|b"},
        {"twin-engine", "twin-|engine"},
        {"0000000000", "0000000|000"},
        {"日本語の文章です", "日本語の|文章です"},
        {"日本語だ。次", "日本語|だ。次"},
        {"日本語「次」", "日本語|「次」"},
        {"우주선 골드", "우주선|골드"},
        {"ของคุณเพื่อสู้", "ของคุณ|เพื่อสู้"},
    };
    // Four full-width characters of 20 fit in 88. In 日本語だ。次 the fifth is 。, which may not begin a
    // line, so だ moves down with it; 「 may not end one. Shrinking is off because it would move the
    // breaks.
    const TextStyle style{.size = 20, .wrap = true, .shrinkToFit = false};
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(TextLayout::Of(text, style, Rect{{}, {88, 500}})), lines);
    }
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordButNotBelowItsMinimum) {
    Widget& box = AddBox(canvas, "box", {}, {400, 200});
    Text& text = box.Object().Add<Text>("Einstellungen", 40);
    text.wrap = true;
    EXPECT_EQ(text.Laid().fontSize, 40);

    box.SetWidth(150);
    EXPECT_EQ(text.Laid().lines.size(), 1u);
    // Shrunk no further than needed: nearly the full 150, with one unit of slack.
    EXPECT_THAT(text.Laid().bounds.Size().x, testing::AllOf(testing::Gt(140), testing::Le(151)));

    text.wrap = false;
    text.minSize = 36;
    // The word cannot fit at the floor of 36, so it stays there and reports the overflow.
    EXPECT_EQ(text.Laid().fontSize, 36);
    EXPECT_TRUE(text.Laid().overflows);
}

TEST_F(TextTest, TagsNestInAnyCaseAndWhatIsNoTagStays) {
    Text& text =
        canvas.Add<Text>("<COLOR=#FF0000>a<Size=50><color=lime>b</color>c</SIZE></color>d");
    const std::vector<PlacedGlyph> glyphs = text.Laid().glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Color::GREEN);
    // Closing a tag restores what held before it: c is red again but still 50, and d has no colour
    // of its own.
    EXPECT_EQ(glyphs[2].color, Color::RED);
    EXPECT_EQ(glyphs[2].size, 50);
    EXPECT_FALSE(glyphs[3].color);

    text.richText = false;
    EXPECT_EQ(text.PlainText(), text.GetText());
    text.richText = true;
    for (const char* literal : {"1 < 2 > 0", "<size=nan>", "<size=1e9>", "<color=#12>", "<b"}) {
        text.SetText(literal);
        EXPECT_EQ(text.PlainText(), literal);
    }
}

TEST(Utf8Test, CountsCharactersChangesCaseAndSurvivesRubbish) {
    EXPECT_EQ(Utf8::Substring("aя日😀z", 1, 3), "я日😀");
    EXPECT_EQ(Utf8::Substring("abc", 7, 2), "");
    // A fixed offset of 32 would turn ÷ into × and miss Ÿ, which lies outside the block of ÿ.
    EXPECT_EQ(Utf8::ToUpper("éÿ÷łž ёжі được 日"), "ÉŸ÷ŁŽ ЁЖІ ĐƯỢC 日");
    EXPECT_EQ(Utf8::ToLower("É×ЁЖ"), "é×ёж");
    // One replacement per rejected byte: two for the overlong C0 AF, three for the surrogate ED A0
    // 80, one for the cut-off E6.
    EXPECT_EQ(Utf8::Decode("\xc0\xafz\xed\xa0\x80\xe6"), U"\ufffd\ufffdz\ufffd\ufffd\ufffd\ufffd");
}

}  // namespace
