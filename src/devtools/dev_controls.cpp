/*
 * Assembles sliders, drop-downs, switches and fields from kit parts and hands back the component
 * that takes the input. Children are sized from the finished box or panel, and the component is
 * then given the parts it moves or writes to. Handlers, ranges and options are left to the caller.
 * A slider and its label are tied by name alone, a rule that AddSlider and LabelOfSlider share.
 */
#include "devtools/dev_controls.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"

namespace {

constexpr float HANDLE_SIZE = 40;
constexpr float BAR_HEIGHT = 22;
constexpr float CAPTION_SHARE = 0.42f;
constexpr float FIELD_INSET = 18;
// Every boss level at once.
constexpr int VISIBLE_ROWS = 11;

}  // namespace

Slider& DevControls::AddSlider(SceneObject& parent, std::string_view name, const Spot& spot) {
    SceneObject& box = Kit::AddBox(parent, std::string(name) + "Box", spot);
    const Vector2 size = box.Require<Widget>().Size();
    Kit::AddLabel(box, std::string(name) + "Label",
                  Spot::Top(0, 0, size.x, size.y - HANDLE_SIZE - 4), {}, Voice::Tag, Anchor::LEFT);
    // The track takes taps over a full touch target around the bar, below the box if need be.
    const float reach = std::max(HANDLE_SIZE, Theme::TOUCH_SIZE);
    // The offset keeps the track's middle 20 above the box's bottom whatever the reach: a reach of
    // 88 would give -24, and -24 + 44 = 20.
    SceneObject& track =
        Kit::AddBox(box, name, Spot::Bottom(0, (HANDLE_SIZE - reach) / 2, size.x, reach));
    // Shorter than the track by one handle, so half a handle (20) fits beyond each end of the bar.
    Image& fill = Kit::AddBar(track, "bar", Spot::Centre(0, 0, size.x - HANDLE_SIZE, BAR_HEIGHT));
    fill.fillKind = FillKind::FromLeft;
    SceneObject& handle =
        Kit::AddPicture(track, "handle", Spot::Sized(HANDLE_SIZE, HANDLE_SIZE), "ui/pip_on")
            .Object();
    auto& slider = track.Add<Slider>();
    slider.SetParts(&fill, &handle);
    return slider;
}

// Needs a slider made by AddSlider: its object is the track, the parent is the box, and the label
// is looked up there by the track's name. Renaming the track breaks the link.
Text& DevControls::LabelOfSlider(const Slider& slider) {
    SceneObject& box = *slider.Object().Parent();
    return box.Find(slider.Object().name + "Label")->Require<Text>();
}

Dropdown& DevControls::AddDropdown(SceneObject& parent, std::string_view name, const Spot& spot) {
    SceneObject& object = Kit::AddPanel(parent, name, spot, Surface::Inset);
    const Vector2 size = object.Require<Widget>().Size();
    Text& caption = Kit::AddLabel(object, "label", Spot::Fill({FIELD_INSET, 4, FIELD_INSET, 4}), {},
                                  Voice::Value, Anchor::LEFT);
    auto& dropdown = object.Add<Dropdown>();
    dropdown.look.panel = Kit::SpriteOf(Surface::Panel);
    dropdown.look.panelColor = Color::WHITE;
    dropdown.look.selectedColor = Theme::BLUE;
    dropdown.look.textSize = Theme::BODY_TYPE;
    // Rows are as tall as the closed control, but not below a full touch target, so the list stays
    // easy to tap under a low spot.
    dropdown.look.rowHeight = std::max(size.y, Theme::TOUCH_SIZE);
    dropdown.look.visibleRows = VISIBLE_ROWS;
    dropdown.SetCaption(&caption);
    return dropdown;
}

Toggle& DevControls::AddSwitch(SceneObject& parent, std::string_view name, const Spot& spot) {
    Toggle& toggle = Kit::AddSwitch(parent, name, spot);
    toggle.Object().Add<Image>(Sprite{}, Color::WHITE.WithAlpha(0));
    return toggle;
}

TextInput& DevControls::AddField(SceneObject& parent, std::string_view name, const Spot& spot,
                                 std::string_view caption) {
    SceneObject& row = Kit::AddBox(parent, std::string(name) + "Row", spot);
    const Vector2 size = row.Require<Widget>().Size();
    // A row 300 wide gives 126 to the caption and 174 to the field. The gap comes out of the
    // caption's part, so the field keeps its full share.
    const float captionWidth = size.x * CAPTION_SHARE;
    Kit::AddLabel(row, "caption", Spot::Left(0, 0, captionWidth - Theme::GAP, size.y), caption,
                  Voice::Body, Anchor::LEFT)
        .color = Theme::MUTED;
    SceneObject& field =
        Kit::AddPanel(row, name, Spot::Right(0, 0, size.x - captionWidth, size.y), Surface::Inset);
    Text& shown = Kit::AddLabel(field, "text", Spot::Fill({FIELD_INSET, 4, FIELD_INSET, 4}), {},
                                Voice::Value, Anchor::LEFT);
    // Keeps a long entry on one line, as the field has the height of a single row.
    shown.wrap = false;
    auto& input = field.Add<TextInput>();
    input.SetParts(shown);
    return input;
}
