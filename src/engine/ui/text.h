// UTF-8 text inside its object's widget; without a widget it is aligned on the object's origin and
// has no bounds. It is laid out only when drawn or measured, so changing it is cheap. Sizes are
// canvas units, in the world too. Text never takes taps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

struct TextLayout;

/// Everything that decides where the letters go.
struct TextStyle {
    float size = 28;
    bool bold = false;
    /// One of `Anchor`'s points.
    Vector2 alignment = Anchor::CENTRE;
    bool wrap = false;
    /// Shrinks, down to `minSize`, until the text fits its widget.
    bool shrinkToFit = true;
    float minSize = 14;
    /// Reads <color=#rrggbb[aa]> (or a colour's name), <size=n> and <b>. Switch it off for anything
    /// that a player wrote.
    bool richText = true;
    bool upperCase = false;
    /// Added between letters.
    float letterSpacing = 0;
    /// Times the natural distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// From the top of each line's capitals to its baseline, multiplied by the text's colour.
struct TextGradient {
    Color top;
    Color bottom;
};

/// An outline or a glow; none while its width is 0.
struct TextEdge {
    float width = 0;
    Color color = Color::BLACK;
};

struct TextShadow {
    Vector2 offset;
    Color color = Color::CLEAR;
};

/// The style's fields are the text's own: `text.size = 32`.
class Text final : public Drawable, public TextStyle {
public:
    explicit Text(std::string_view initial = {}, float fontSize = TextStyle{}.size);
    ~Text() override;

    std::optional<TextGradient> gradient;
    TextEdge outline;
    TextEdge glow;
    TextShadow shadow;

    const std::string& GetText() const { return content; }
    void SetText(std::string_view text) { content = text; }
    /// Without its tags, in the letter case that it was given in.
    std::string PlainText() const;

    /// The room it wants at full size: wrapped to the widget's width if it wraps.
    Vector2 PreferredSize() const;
    /// The layout for the text, style and widget as they are now.
    const TextLayout& Laid() const;

    void Draw(Painter& painter, const DrawState& state) override;

private:
    struct Cache;

    std::optional<Rect> Box() const;

    std::string content;
    mutable std::unique_ptr<Cache> cache;
};
