/*
 * Draws a string as up to four coats of the same glyphs, using a layout that is kept until
 * something it depends on changes. Draw gets the layout from Laid and hands it to a TextPainter
 * once for each coat. The painter picks a glyph size in pixels, finds the image in the shared
 * atlas and places it in canvas units.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace {

/// Smaller glyphs are rendered at twice their size, so that they stay even between pixels.
constexpr float OVERSAMPLE_BELOW_PIXELS = 36;
constexpr int MAX_GLYPH_PIXELS = 256;
constexpr int MAX_EFFECT_PIXELS = 48;
constexpr float ENDLESS_HEIGHT = 1e6f;

/// One coat of a text: its glow, shadow, outline or face.
struct Coat {
    GlyphEffect effect = GlyphEffect::None;
    float width = 0;
    Vector2 offset;
    /// The face has none: it takes the text's colour, or its tags'.
    std::optional<Color> color;
};

class TextPainter {
public:
    TextPainter(Painter& target, const Text& shown, const DrawState& state)
        : painter(target), text(shown), tint(state.tint), toView(state.ToView(text.Object())) {
        // A text that is being scaled uses a few sizes of glyph, not a new one every frame.
        const float zoom = std::max({Length(toView.xAxis), Length(toView.yAxis), 0.5f});
        // Rounds the zoom to half powers of two: 1.3 becomes 1.41, and so does 1.5. The floor of
        // 0.5 above keeps the logarithm finite for a text scaled to nothing.
        pixelsPerUnit =
            Screen::PixelsPerCanvasUnit() * std::exp2(std::round(2 * std::log2(zoom)) / 2);
    }

    void Paint(const TextLayout& layout, const Coat& coat) const {
        for (const PlacedGlyph& placed : layout.glyphs) {
            // A roomy box around the pen, so glyphs that are out of view cost no atlas lookup.
            const Rect reach = Rect::Around(placed.pen, Vector2(4 * placed.size));
            if (painter.CanSee(BoundsOf(reach, toView))) {
                Paint(placed, coat);
            }
        }
    }

private:
    void Paint(const PlacedGlyph& placed, const Coat& coat) const {
        const float pixels = placed.size * pixelsPerUnit;
        const int pixelSize =
            std::clamp(RoundToInt(pixels < OVERSAMPLE_BELOW_PIXELS ? 2 * pixels : pixels), 1,
                       MAX_GLYPH_PIXELS);
        // Converts the image back to canvas units, so oversampling and the size limit change the
        // sharpness and not the size on screen. A glyph of size 14 at 2 pixels a unit covers 28
        // pixels and is rendered at 56; a pixel is then 0.25 units, and an outline 2 wide needs a
        // radius of 8.
        const float unitsPerPixel = placed.size / pixelSize;
        const int radius = std::min(CeilToInt(coat.width / unitsPerPixel), MAX_EFFECT_PIXELS);
        const GlyphImage* image =
            GlyphAtlas::Shared().Find({placed.glyph, pixelSize, coat.effect, radius});
        if (!image) {
            return;
        }
        const Rect ink{image->rect.min * unitsPerPixel, image->rect.max * unitsPerPixel};
        const Affine atPen{toView.xAxis, toView.yAxis, Snapped(placed.pen + coat.offset)};
        painter.Quad(image->patch, CornersOf(ink, atPen), InkAt(placed, coat, ink.min.y),
                     InkAt(placed, coat, ink.max.y));
    }

    /// A level baseline is put on a pixel's edge, which keeps horizontal strokes sharp.
    Vector2 Snapped(Vector2 pen) const {
        const Vector2 inView = toView.Point(pen);
        if (toView.xAxis.y != 0) {
            return inView;
        }
        const Vector2 pixel = Screen::CanvasToPixel(inView);
        return Screen::PixelToCanvas({pixel.x, std::round(pixel.y)});
    }

    // The height is measured up from the baseline. A coat's or tag's own colour takes only the
    // alpha of the tint, so it fades with the text but keeps its hue.
    Rgba InkAt(const PlacedGlyph& placed, const Coat& coat, float height) const {
        Color color = tint;
        if (const std::optional<Color>& own = coat.color ? coat.color : placed.color) {
            color = own->WithAlpha(own->a * tint.a);
        } else if (text.gradient) {
            // 0 at the baseline and 1 at the top of the capitals; descenders and accents beyond
            // them are clamped to the end colours.
            const float share = Clamp01(height / (placed.size * CAP_HEIGHT));
            color = tint * Lerp(text.gradient->bottom, text.gradient->top, share);
        }
        return Ink(color, text.additive);
    }

    Painter& painter;
    const Text& text;
    Color tint;
    // Its initializer reads the text member, so it must stay declared after it.
    Affine toView;
    float pixelsPerUnit;
};

bool IsSameBox(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

}  // namespace

// A layout with copies of the inputs it was made from, by which Laid tells whether it still holds.
// Colours and edges are not among them, so changing those costs no new layout.
struct Text::Cache {
    std::string content;
    TextStyle style;
    std::optional<Rect> box;
    TextLayout layout;
};

Text::Text(std::string_view initial, float fontSize) : content(initial) {
    size = fontSize;
}

// Defined here because destroying the cache needs the complete Cache type.
Text::~Text() = default;

std::string Text::PlainText() const {
    std::u32string characters;
    for (const StyledCharacter& styled : ReadRichText(content, richText)) {
        characters += styled.character;
    }
    return Utf8::Encode(characters);
}

std::optional<Rect> Text::Box() const {
    const Widget* widget = Object().Get<Widget>();
    return widget ? std::optional(widget->LocalRect()) : std::nullopt;
}

Vector2 Text::PreferredSize() const {
    TextStyle style = *this;
    style.shrinkToFit = false;
    // Keeps the result near zero. Aligned to the top of the endless box, the bounds would lie near
    // a million, where floats are a sixteenth apart.
    style.alignment = Anchor::BOTTOM_LEFT;
    std::optional<Rect> box = Box();
    if (box) {
        box = Rect{{}, {box->Size().x, ENDLESS_HEIGHT}};
    }
    return TextLayout::Of(content, style, box).bounds.Size();
}

// The reference is good only until a later call finds a change and replaces the cache.
const TextLayout& Text::Laid() const {
    const TextStyle& style = *this;
    const std::optional<Rect> box = Box();
    if (!cache || cache->content != content || cache->style != style ||
        !IsSameBox(cache->box, box)) {
        cache = std::make_unique<Cache>(
            Cache{content, style, box, TextLayout::Of(content, style, box)});
    }
    return cache->layout;
}

void Text::Draw(Painter& painter, const DrawState& state) {
    if (content.empty()) {
        return;
    }
    const TextPainter textPainter(painter, *this, state);
    const TextLayout& layout = Laid();
    // The shadow takes the outline's shape when there is one, so it is as wide as the text that
    // casts it. The coats go from back to front, and the face comes last.
    const GlyphEffect body = outline.width > 0 ? GlyphEffect::Outline : GlyphEffect::None;
    if (glow.width > 0) {
        textPainter.Paint(layout, {GlyphEffect::Glow, glow.width, {}, glow.color});
    }
    if (shadow.color.a > 0) {
        textPainter.Paint(layout, {body, outline.width, shadow.offset, shadow.color});
    }
    if (outline.width > 0) {
        textPainter.Paint(layout, {body, outline.width, {}, outline.color});
    }
    textPainter.Paint(layout, {});
}
