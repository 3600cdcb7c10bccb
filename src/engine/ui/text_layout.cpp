/*
 * Turns a string into placed glyphs in three stages. Shape makes cells measured at full size,
 * BreakLines groups them into lines, and Place aligns the lines in the box. TextLayout::Of shapes
 * once and repeats the line breaking at smaller and smaller sizes until the block fits or the
 * smallest size is reached. Sizes are tried by scaling the finished measurements, and y points up
 * throughout.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/line_breaking.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/utf8.h"

namespace {

/// Shares of the font size: the blank between two lines, and a line's baseline below its top.
constexpr float LEADING = 0.25f;
// Centres the capitals in the line: were CAP_HEIGHT 0.7, the baseline would be 0.85 below the top,
// with 0.15 free above the capitals and 0.15 below.
constexpr float BASELINE = (1 + CAP_HEIGHT) / 2;
constexpr float FIT_TOLERANCE = 0.5f;
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

/// A glyph at the text's full size.
struct Cell {
    const Glyph* glyph;
    std::optional<Color> color;
    float size;
    float advance;
    /// Kerning and letter spacing, unless it starts a line.
    float gapBefore;
    bool mayStartLine;
    bool isSpace;
    bool isNewline;
};

/// A run of cells, measured at the text's full size without the spaces at its end.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;
};

struct Block {
    std::vector<Line> lines;
    Vector2 size;
    bool splitsWord = false;
};

bool turkishCapitals = false;

char32_t CapitalOf(char32_t character) {
    return turkishCapitals && character == U'i' ? U'İ' : Utf8::ToUpper(character);
}

std::vector<Cell> Shape(std::string_view text, const TextStyle& style) {
    const std::vector<StyledCharacter> styled = ReadRichText(text, style.richText);
    std::vector<Cell> cells;
    char32_t previous = 0;
    for (std::size_t i = 0; i < styled.size();) {
        const StyledCharacter& base = styled[i++];
        const char32_t character = base.character == U'\t' ? U' ' : base.character;
        std::u32string cluster(1, style.upperCase ? CapitalOf(character) : character);
        // Combining marks join the character before them in one cell, so no line break or letter
        // spacing can come between.
        while (i < styled.size() && Fonts::IsMark(styled[i].character)) {
            cluster += styled[i++].character;
        }
        // A tag can add bold to a text but cannot take it away from a bold style.
        const Glyph& glyph = Fonts::Find(cluster, style.bold || base.bold);
        const float size = base.size.value_or(style.size);
        const float kerning = cells.empty() ? 0 : Fonts::Kerning(*cells.back().glyph, glyph);
        cells.push_back({&glyph, base.color, size, glyph.advance * size,
                         kerning * size + style.letterSpacing, MayBreakBetween(previous, character),
                         IsBreakingSpace(character), character == U'\n'});
        previous = cluster.back();
    }
    return cells;
}

/// Takes as many cells as fit, and one at least.
Line TakeLine(std::span<const Cell> cells, std::size_t first, float maxWidth, bool& splitsWord) {
    Line line{first, first};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (; line.end < cells.size() && !cells[line.end].isNewline; ++line.end) {
        const Cell& cell = cells[line.end];
        const bool isFirst = line.end == first;
        // Remembers the line as it was before this cell, in case a later one does not fit. With
        // letters 10 wide, a space of 5 and room for 60, "one two" overruns at its last letter, at
        // 65, and falls back to "one" with a width of 30.
        if (cell.mayStartLine && line.width > 0) {
            atLastBreak = line;
        }
        pen += cell.advance + (isFirst ? 0 : cell.gapBefore);
        // Spaces may hang over the edge, and the first cell is taken however wide it is, so
        // BreakLines moves on each time.
        if (!cell.isSpace && !isFirst && pen > maxWidth) {
            splitsWord = splitsWord || !atLastBreak;
            return atLastBreak.value_or(line);
        }
        line.width = cell.isSpace ? line.width : pen;
        line.size = std::max(line.size, cell.size);
    }
    return line;
}

float GapAbove(const Line& line, const TextStyle& style) {
    // A line of size 20 at normal spacing gets 20 * (1.25 - 1) = 5 above it. At a spacing of 0.8
    // the gap is 0, and below that it is negative and pulls the lines together.
    return line.size * ((1 + LEADING) * style.lineSpacing - 1);
}

Block BreakLines(std::span<const Cell> cells, const TextStyle& style, float maxWidth) {
    Block block;
    // Running up to and including the size gives an empty text one line, and a text that ends in a
    // newline an empty last line. Such lines take the style's size, having no cells to measure.
    for (std::size_t first = 0; first <= cells.size();) {
        Line line = TakeLine(cells, first, maxWidth, block.splitsWord);
        line.size = line.size > 0 ? line.size : style.size;
        block.size.x = std::max(block.size.x, line.width);
        block.size.y += line.size + (block.lines.empty() ? 0 : GapAbove(line, style));
        block.lines.push_back(line);
        const bool wrapped = line.end < cells.size() && !cells[line.end].isNewline;
        first = wrapped ? line.end : line.end + 1;
    }
    return block;
}

bool Fits(Vector2 size, Vector2 room) {
    return size.x <= room.x + FIT_TOLERANCE && size.y <= room.y + FIT_TOLERANCE;
}

void PlaceLine(TextLayout& layout, std::span<const Cell> cells, const Line& line, Vector2 start,
               float scale) {
    Vector2 pen = start;
    for (std::size_t i = line.first; i < line.end; ++i) {
        const Cell& cell = cells[i];
        pen.x += i == line.first ? 0 : cell.gapBefore * scale;
        if (!cell.isSpace) {
            layout.glyphs.push_back({cell.glyph, pen, cell.size * scale, cell.color});
        }
        pen.x += cell.advance * scale;
    }
    const float capHeight = line.size * scale * CAP_HEIGHT;
    layout.lines.push_back({start, start + Vector2(line.width * scale, capHeight)});
    // Each line overwrites this, so it ends up after the last one, trailing spaces included,
    // halfway up the capitals.
    layout.end = pen + Vector2(0, capHeight / 2);
}

TextLayout Place(std::span<const Cell> cells, const Block& block, const TextStyle& style,
                 const Rect& box, float scale) {
    TextLayout layout;
    const Vector2 size = block.size * scale;
    // Alignment is the share of the spare room that goes to the left and below. Without a box the
    // room is zero, so a centred text 120 wide runs from -60 to 60 around the origin.
    layout.bounds.min = box.min + (box.Size() - size) * style.alignment;
    layout.bounds.max = layout.bounds.min + size;
    float top = layout.bounds.max.y;
    for (const Line& line : block.lines) {
        top -= layout.lines.empty() ? 0 : GapAbove(line, style) * scale;
        const float left = box.min.x + (box.Size().x - line.width * scale) * style.alignment.x;
        PlaceLine(layout, cells, line, {left, top - line.size * scale * BASELINE}, scale);
        top -= line.size * scale;
    }
    return layout;
}

}  // namespace

void UseTurkishCapitals(bool use) {
    turkishCapitals = use;
}

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style,
                          const std::optional<Rect>& box) {
    // Written this way round so that a size that is not a number is turned away too.
    if (!(style.size > 0)) {
        return {};
    }
    const std::vector<Cell> cells = Shape(text, style);
    const Vector2 room = box ? box->Size() : Vector2(UNBOUNDED);
    // Never above the style's own size, so a text smaller than minSize is not enlarged.
    const float smallest =
        style.shrinkToFit ? std::min(std::max(style.minSize, 1.0f), style.size) : style.size;
    // Whole steps keep the number of sizes in the glyph atlas small.
    for (float size = style.size;; size = std::max(smallest, std::ceil(size) - 1)) {
        const float scale = size / style.size;
        // The width is converted to full-size units: at half size, room for 100 lets a line run to
        // 200.5. Only half of the tolerance is used, which leaves Fits some slack for rounding.
        const Block block =
            BreakLines(cells, style, style.wrap ? (room.x + FIT_TOLERANCE / 2) / scale : UNBOUNDED);
        const bool fits = Fits(block.size * scale, room);
        // A split word also calls for a smaller size, but at the smallest it is accepted and does
        // not count as overflow.
        if ((fits && !block.splitsWord) || size <= smallest) {
            TextLayout layout = Place(cells, block, style, box.value_or(Rect()), scale);
            layout.fontSize = size;
            layout.overflows = !fits && !cells.empty();
            return layout;
        }
    }
}
