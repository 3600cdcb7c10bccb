/*
 * Turns a voice into type settings on a text. AddLabel creates the text, gives it its voice and
 * then its caption, while SetVoice does the styling alone and builds the capital voices from two
 * helpers. Callers may change a field of the returned text afterwards, since nothing here sets it
 * again.
 */
#include "kit/labels.h"

#include "kit/theme.h"

namespace {

void MakeCapitals(Text& text, float size, float letterSpacing) {
    text.size = size;
    text.bold = true;
    text.upperCase = true;
    text.letterSpacing = letterSpacing;
}

/// A dark edge keeps the letters apart from the bright rays that often lie behind a banner.
void MakeGlow(Text& text, Color top, Color bottom, float width) {
    constexpr float EDGE = 3;
    text.color = Color::WHITE;
    text.gradient = TextGradient{top, bottom};
    // The glow borrows the gradient's lower colour, so a banner glows amber and an alarm in the
    // danger colour.
    text.glow = {width, bottom.WithAlpha(0.55f)};
    text.outline = {EDGE, Theme::NIGHT};
}

}  // namespace

Text& Kit::AddLabel(SceneObject& parent, std::string_view name, const Spot& spot,
                    const Caption& caption, Voice voice, Vector2 alignment) {
    Text& text = spot.Create(parent, name).Object().Add<Text>();
    SetVoice(text, voice);
    text.alignment = alignment;
    caption.ApplyTo(text);
    return text;
}

// Writes the fields that the voice needs and leaves the rest alone: a text that was a Banner keeps
// its glow and capitals when it becomes Body. It therefore counts on a text whose style is still
// untouched.
void Kit::SetVoice(Text& text, Voice voice) {
    text.color = Theme::TEXT;
    text.minSize = Theme::SMALLEST_TYPE;
    switch (voice) {
        case Voice::Banner:
            MakeCapitals(text, Theme::BANNER_TYPE, 5);
            MakeGlow(text, Color::Hex(0xfff2a8), Theme::AMBER, 14);
            break;
        case Voice::Alarm:
            MakeCapitals(text, Theme::BANNER_TYPE, 5);
            MakeGlow(text, Color::Hex(0xffc2c8), Theme::DANGER, 14);
            break;
        case Voice::Title:
            MakeCapitals(text, Theme::TITLE_TYPE, 3);
            text.gradient = TextGradient{Color::WHITE, Theme::CYAN};
            break;
        case Voice::Heading:
            MakeCapitals(text, Theme::HEADING_TYPE, 2);
            text.color = Theme::MUTED;
            break;
        case Voice::Body:
            text.size = Theme::BODY_TYPE;
            text.wrap = true;
            break;
        case Voice::Note:
            text.size = Theme::SMALL_TYPE;
            text.color = Theme::MUTED;
            text.wrap = true;
            break;
        case Voice::Value:
            text.size = Theme::HEADING_TYPE;
            text.bold = true;
            break;
        case Voice::Tag:
            text.size = Theme::SMALL_TYPE;
            text.bold = true;
            text.outline = {2, Theme::NIGHT};
            break;
    }
}
