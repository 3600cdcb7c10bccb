// Two checks of `layout` that need the picture or the colours: text that does not stand out from
// what lies under it, and heads-up text of a battle drawn in the colours of enemy fire
#include <algorithm>
#include <cmath>
#include <optional>

#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspector.h"
#include "engine/ui/text.h"

namespace {

/// The least that large print needs to be read: the ratio of the lighter luminance to the darker,
/// each plus 0.05.
constexpr float LEAST_CONTRAST = 3;
/// The object that holds a battle's heads-up display.
constexpr std::string_view HEADS_UP_DISPLAY = "uiObj";
/// Enemy fire is red to pink: hues from this many degrees below red to this many above it.
constexpr float FIRE_HUES_BELOW_RED = 40;
constexpr float FIRE_HUES_ABOVE_RED = 20;
constexpr float FIRE_SATURATION = 0.45f;
constexpr float FIRE_BRIGHTNESS = 0.5f;

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(float r, float g, float b) {
    return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}

float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

struct Background {
    float r;
    float g;
    float b;
    float luminance;
};

/// The middle luminance of the pixels under the text's lines, with the colour of that pixel.
std::optional<Background> BackgroundOf(const TextReport& report, const Pixels& picture) {
    std::vector<Background> samples;
    for (const Rect& line : report.lines) {
        const int left = std::max(0, static_cast<int>(line.min.x));
        const int top = std::max(0, static_cast<int>(line.min.y));
        const int right = std::min(picture.size.x, static_cast<int>(std::ceil(line.max.x)));
        const int bottom = std::min(picture.size.y, static_cast<int>(std::ceil(line.max.y)));
        for (int y = top; y < bottom; y += 2) {
            for (int x = left; x < right; x += 2) {
                const Rgba& pixel = picture.At(x, y);
                const float r = pixel.r / 255.0f;
                const float g = pixel.g / 255.0f;
                const float b = pixel.b / 255.0f;
                samples.push_back({r, g, b, Luminance(r, g, b)});
            }
        }
    }
    if (samples.empty()) {
        return std::nullopt;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::ranges::nth_element(samples, middle, {}, &Background::luminance);
    return *middle;
}

/// The text's colour laid over the background as its alpha lets it.
float LuminanceOver(Color color, const Background& under) {
    const auto mix = [&](float own, float below) { return own * color.a + below * (1 - color.a); };
    return Luminance(mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b));
}

std::string Describe(const Text& text) {
    std::string plain = text.PlainText();
    std::ranges::replace(plain, '\n', ' ');
    return fmt::format("\"{}\" ({})", plain, text.Object().Path());
}

/// Each text's colour, and what it is drawn over once every text is out of the way.
std::optional<Pixels> PictureWithoutTexts() {
    struct Saved {
        Text* text;
        Color color;
        std::optional<TextGradient> gradient;
        TextEdge outline;
        TextEdge glow;
        TextShadow shadow;
    };
    std::vector<Saved> saved;
    for (Text* text : Scenes::FindAll<Text>()) {
        saved.push_back(
            {text, text->color, text->gradient, text->outline, text->glow, text->shadow});
        text->color = Color::CLEAR;
        text->gradient.reset();
        text->outline.width = text->glow.width = 0;
        text->shadow.color = Color::CLEAR;
    }
    std::optional<Pixels> picture = Display::Photograph();
    for (const Saved& each : saved) {
        each.text->color = each.color;
        each.text->gradient = each.gradient;
        each.text->outline = each.outline;
        each.text->glow = each.glow;
        each.text->shadow = each.shadow;
    }
    return picture;
}

/// An edge of its own that stands out from the letters makes them readable on anything.
bool HasReadableEdge(const Text& text, Color letters) {
    for (const TextEdge& edge : {text.outline, text.glow}) {
        const float own = Luminance(edge.color.r, edge.color.g, edge.color.b);
        if (edge.width > 0 && edge.color.a > 0.5f &&
            Contrast(own, Luminance(letters.r, letters.g, letters.b)) >= LEAST_CONTRAST) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ContrastProblems() {
    std::vector<TextReport> reports = Inspector::TextReports();
    // A control that cannot be used looks so, and still says what it would do or cost.
    std::erase_if(reports,
                  [](const TextReport& report) { return !report.inCanvas || report.covered; });
    if (reports.empty()) {
        return {};
    }
    const std::optional<Pixels> picture = PictureWithoutTexts();
    if (!picture) {
        return {"the screen could not be drawn to check the contrast of its texts"};
    }
    std::vector<std::string> problems;
    for (const TextReport& report : reports) {
        const std::optional<Background> under = BackgroundOf(report, *picture);
        std::vector<Color> colours{report.color};
        if (report.text->gradient) {
            colours = {report.text->gradient->top * report.color,
                       report.text->gradient->bottom * report.color};
        }
        for (const Color& colour : colours) {
            const float contrast =
                under ? Contrast(LuminanceOver(colour, *under), under->luminance) : LEAST_CONTRAST;
            if (contrast < LEAST_CONTRAST && !HasReadableEdge(*report.text, colour)) {
                problems.push_back(fmt::format("low contrast {:.1f}:1: ", contrast) +
                                   Describe(*report.text));
                break;
            }
        }
    }
    return problems;
}

bool IsInHeadsUpDisplay(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->name == HEADS_UP_DISPLAY) {
            return true;
        }
    }
    return false;
}

bool IsEnemyFireColour(Color colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float low = std::min({colour.r, colour.g, colour.b});
    if (high < FIRE_BRIGHTNESS || high <= 0 || (high - low) / high < FIRE_SATURATION) {
        return false;
    }
    // The hue in degrees, 0 for red, as the hexagonal model has it.
    const float span = high - low;
    float hue = high == colour.r   ? 60 * std::fmod((colour.g - colour.b) / span + 6, 6.0f)
                : high == colour.g ? 60 * ((colour.b - colour.r) / span + 2)
                                   : 60 * ((colour.r - colour.g) / span + 4);
    return hue <= FIRE_HUES_ABOVE_RED || hue >= 360 - FIRE_HUES_BELOW_RED;
}

std::vector<std::string> HeadsUpColourProblems() {
    std::vector<std::string> problems;
    for (const TextReport& report : Inspector::TextReports()) {
        const Color& own = report.text->color;
        const bool warm =
            IsEnemyFireColour(own) ||
            (report.text->gradient && (IsEnemyFireColour(report.text->gradient->top) ||
                                       IsEnemyFireColour(report.text->gradient->bottom)));
        if (warm && report.inCanvas && IsInHeadsUpDisplay(report.text->Object())) {
            problems.push_back("heads-up text in enemy fire's colours: " + Describe(*report.text));
        }
    }
    return problems;
}

}  // namespace

void AddContrastChecks(Driver& driver) {
    driver.layoutChecks.push_back(ContrastProblems);
    driver.layoutChecks.push_back(HeadsUpColourProblems);
}
