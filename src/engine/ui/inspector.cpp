#include "engine/ui/inspector.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace {

constexpr float MIN_VISIBLE_ALPHA = 0.02f;
/// A panel at least this opaque hides what it is drawn over.
constexpr float MIN_HIDING_ALPHA = 0.5f;
/// In canvas units: less than this is not worth reporting.
constexpr float TOLERANCE = 2;
/// In canvas units: the smallest print that reads on a phone held at arm's length.
constexpr float MIN_TEXT_SIZE = 20;
/// In canvas units, each way: the smallest control a thumb hits without trying.
constexpr float MIN_TOUCH_SIZE = 72;
/// Where a control is tried, as fractions of the part of it that shows.
constexpr Vector2 PROBES[] = {{0.5f, 0.5f}, {0.2f, 0.5f},   {0.8f, 0.5f},  {0.5f, 0.2f},
                              {0.5f, 0.8f}, {0.05f, 0.05f}, {0.95f, 0.95f}};

struct ShownText {
    const Text* text;
    /// Its place in the drawing order.
    std::size_t index;
    /// The parts of its lines that show, in the view.
    std::vector<Rect> lines;
    bool cutOff = false;
};

std::vector<DrawItem> DrawItems() {
    std::vector<DrawItem> items;
    CollectDrawItems(items);
    return items;
}

bool IsInScrollView(const SceneObject& object) {
    return object.GetInParents<ScrollView>() != nullptr;
}

ShownText Measure(const Text& text, const DrawState& state, std::size_t index) {
    ShownText shown{&text, index};
    const Affine toView = state.ToView(text.Object());
    for (const Rect& line : text.Laid().lines) {
        const Rect bounds = BoundsOf(line, toView);
        if (const Rect seen = Intersection(bounds, state.clip); HasArea(seen)) {
            shown.lines.push_back(seen);
            // What stands in the world passes the screen's edge as a matter of course.
            shown.cutOff = shown.cutOff || (state.inCanvas && !IsInScrollView(text.Object()) &&
                                            !Encloses(Grown(state.clip, TOLERANCE), bounds));
        }
    }
    return shown;
}

std::vector<ShownText> ShownTexts(std::span<const DrawItem> items) {
    std::vector<ShownText> texts;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(items[i].drawable);
        if (text && items[i].state.tint.a >= MIN_VISIBLE_ALPHA) {
            if (ShownText shown = Measure(*text, items[i].state, i); !shown.lines.empty()) {
                texts.push_back(std::move(shown));
            }
        }
    }
    return texts;
}

/// Whether the item is an image that takes the taps all over an area of the view.
bool Blocks(const DrawItem& item, const Rect& area) {
    const auto* image = dynamic_cast<const Image*>(item.drawable);
    const std::optional<TapSurface> surface = image ? TapSurface::Of(*image) : std::nullopt;
    return surface && surface->Contains(area.min) && surface->Contains(area.max);
}

/// The topmost overlay that blocks the whole screen and all above it; everything if there is none.
std::span<const DrawItem> FromOverlayUp(std::span<const DrawItem> items) {
    for (std::size_t i = items.size(); i-- > 0;) {
        if (Blocks(items[i], Grown(Screen::CanvasRect(), -TOLERANCE))) {
            return items.subspan(i);
        }
    }
    return items;
}

bool Overlap(const ShownText& lower, const ShownText& upper, std::span<const DrawItem> items) {
    const auto between = items.subspan(lower.index, upper.index - lower.index);
    for (const Rect& a : lower.lines) {
        for (const Rect& b : upper.lines) {
            const Rect shared = Grown(Intersection(a, b), -TOLERANCE / 2);
            const auto hides = [&](const DrawItem& item) { return Blocks(item, shared); };
            if (HasArea(shared) && std::ranges::none_of(between, hides)) {
                return true;
            }
        }
    }
    return false;
}

/// The part of a line that a panel drawn later lies over, wholly or in part: nothing for a
/// decoration or a faint image.
Rect HiddenPart(const DrawItem& item, const Rect& line) {
    const auto* image = dynamic_cast<const Image*>(item.drawable);
    const std::optional<TapSurface> surface = image ? TapSurface::Of(*image) : std::nullopt;
    if (!surface || item.state.tint.a < MIN_HIDING_ALPHA) {
        return {};
    }
    const Rect panel = Intersection(surface->Bounds(), item.state.clip);
    return Grown(Intersection(panel, line), -TOLERANCE / 2);
}

/// The first panel drawn over part of the text, which hides the letters beneath it.
const DrawItem* HidingPanel(const ShownText& shown, std::span<const DrawItem> items) {
    for (const DrawItem& item : items.subspan(shown.index + 1)) {
        for (const Rect& line : shown.lines) {
            if (HasArea(HiddenPart(item, line))) {
                return &item;
            }
        }
    }
    return nullptr;
}

std::string Describe(const Text& text) {
    std::string plain = text.PlainText();
    std::ranges::replace(plain, '\n', ' ');
    return fmt::format("\"{}\" ({})", plain, text.Object().Path());
}

/// The size of a text's letters as they show, scaled and turned by its ancestors.
float SizeInView(const ShownText& shown, std::span<const DrawItem> items) {
    const Affine toView = items[shown.index].state.ToView(shown.text->Object());
    // Along the letters' own upright, so a text on a turned wheel keeps its size.
    return shown.text->Laid().fontSize * Length(toView.yAxis);
}

void AddTextProblems(std::span<const DrawItem> items, std::vector<std::string>& problems) {
    const std::vector<ShownText> texts = ShownTexts(items);
    for (auto shown = texts.begin(); shown != texts.end(); ++shown) {
        const TextLayout& layout = shown->text->Laid();
        if (layout.overflows || shown->cutOff) {
            problems.push_back("clipped text: " + Describe(*shown->text));
        }
        const float size = SizeInView(*shown, items);
        // Text standing in the world, such as the battle's flying numbers, is no reading matter.
        if (items[shown->index].state.inCanvas && size < MIN_TEXT_SIZE) {
            problems.push_back(fmt::format("small text {:.1f}: ", size) + Describe(*shown->text));
        }
        if (std::ranges::any_of(layout.glyphs, [](auto& each) { return each.glyph->missing; })) {
            problems.push_back("missing glyph: " + Describe(*shown->text));
        }
        const DrawItem* panel =
            items[shown->index].state.inCanvas ? HidingPanel(*shown, items) : nullptr;
        if (panel && panel->state.inCanvas) {
            problems.push_back(fmt::format("hidden text: {} under {}", Describe(*shown->text),
                                           panel->drawable->Object().Path()));
        }
        for (auto upper = shown + 1; upper != texts.end(); ++upper) {
            // Numbers that fly about in the world may cross anything.
            const bool onCanvas =
                items[shown->index].state.inCanvas && items[upper->index].state.inCanvas;
            if (onCanvas && Overlap(*shown, *upper, items)) {
                problems.push_back(fmt::format("overlapping text: {} and {}",
                                               Describe(*shown->text), Describe(*upper->text)));
            }
        }
    }
}

struct PlacedControl {
    Control* control;
    TapSurface surface;
};

/// A control without a widget of its own is tapped through an image.
std::optional<TapSurface> SurfaceOf(const Control& control) {
    const std::optional<TapSurface> own = TapSurface::Of(control);
    const Image* image = own ? nullptr : control.Object().GetInChildren<Image>();
    return image ? TapSurface::Of(*image) : own;
}

/// The topmost first.
std::vector<PlacedControl> PlacedControls() {
    std::vector<PlacedControl> placed;
    for (Control* control : Scenes::FindAll<Control>()) {
        const bool counts = control->IsLive() && !dynamic_cast<ScrollView*>(control);
        const std::optional<TapSurface> surface = counts ? SurfaceOf(*control) : std::nullopt;
        if (surface && surface->state.tint.a >= MIN_VISIBLE_ALPHA) {
            placed.push_back({control, *surface});
        }
    }
    std::ranges::stable_sort(placed, {}, [](auto& each) { return each.surface.state.order; });
    std::ranges::reverse(placed);
    return placed;
}

std::string LabelOf(const Control& control) {
    for (const Text* text : control.Object().GetAllInChildren<Text>()) {
        if (text->IsLive() && !text->GetText().empty()) {
            return text->PlainText();
        }
    }
    return {};
}

ControlReport Report(const PlacedControl& placed) {
    const Rect bounds = placed.surface.Bounds();
    const Rect seen = Intersection(bounds, placed.surface.state.clip);
    ControlReport report{placed.control, placed.control->Object().name, LabelOf(*placed.control),
                         Screen::CanvasToPixel(bounds.Centre()), placed.control->IsUsable()};
    report.offScreen = !HasArea(Grown(seen, -TOLERANCE));
    if (report.offScreen) {
        return report;
    }
    for (const Vector2& probe : PROBES) {
        const Vector2 pixel = glm::round(Screen::CanvasToPixel(seen.min + seen.Size() * probe));
        const std::optional<TapSurface> hit = HitTest::TopmostAt(Screen::PixelToCanvas(pixel));
        if (hit && hit->Owner() == placed.control) {
            report.pixel = pixel;
            return report;
        }
    }
    report.covered = true;
    return report;
}

void AddControlProblems(const DrawItem* overlay, std::vector<std::string>& problems) {
    const Rect screen = Screen::CanvasRect();
    for (const auto& [control, surface] : PlacedControls()) {
        const bool beneath =
            overlay && HitTest::IsAbove(overlay->drawable->Object(), overlay->state.order,
                                        *surface.object, surface.state.order);
        const bool onOrAround = Encloses(Grown(screen, TOLERANCE), surface.Bounds()) ||
                                Encloses(Grown(surface.Bounds(), TOLERANCE), screen);
        const Vector2 size = surface.Bounds().Size();
        if (surface.state.takesTaps && std::min(size.x, size.y) < MIN_TOUCH_SIZE) {
            problems.push_back(fmt::format("small target {:.0f}x{:.0f}: {}", size.x, size.y,
                                           control->Object().Path()));
        }
        if (!beneath && !onOrAround && surface.state.takesTaps &&
            !IsInScrollView(*surface.object)) {
            problems.push_back("control off screen: " + control->Object().Path());
        }
    }
}

}  // namespace

std::vector<std::string> Inspector::VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownText& shown : ShownTexts(DrawItems())) {
        texts.push_back(shown.text->PlainText());
    }
    return texts;
}

std::vector<ControlReport> Inspector::Controls() {
    std::vector<ControlReport> reports;
    for (const PlacedControl& placed : PlacedControls()) {
        reports.push_back(Report(placed));
    }
    return reports;
}

std::vector<std::string> Inspector::LayoutProblems() {
    const std::vector<DrawItem> all = DrawItems();
    const std::span<const DrawItem> items = FromOverlayUp(all);
    std::vector<std::string> problems;
    AddTextProblems(items, problems);
    AddControlProblems(items.size() < all.size() ? &items.front() : nullptr, problems);
    for (const std::string& name : Sprite::MissingNames()) {
        problems.push_back("missing sprite: " + name);
    }
    return problems;
}

std::vector<TextReport> Inspector::TextReports() {
    const std::vector<DrawItem> all = DrawItems();
    const std::span<const DrawItem> items = FromOverlayUp(all);
    std::vector<TextReport> reports;
    for (const ShownText& shown : ShownTexts(items)) {
        const DrawState& state = items[shown.index].state;
        const Control* control = shown.text->Object().GetInParents<Control>();
        TextReport report{shown.text,
                          {},
                          state.tint,
                          state.inCanvas,
                          state.interactable && (!control || control->IsUsable())};
        const auto above = items.subspan(shown.index + 1);
        report.covered = std::ranges::all_of(shown.lines, [&](const Rect& line) {
            const Rect inner = Grown(line, -TOLERANCE);
            return std::ranges::any_of(above,
                                       [&](const DrawItem& item) { return Blocks(item, inner); });
        });
        for (const Rect& line : shown.lines) {
            const Vector2 a = Screen::CanvasToPixel(line.min);
            const Vector2 b = Screen::CanvasToPixel(line.max);
            report.lines.push_back({glm::min(a, b), glm::max(a, b)});
        }
        reports.push_back(std::move(report));
    }
    return reports;
}
