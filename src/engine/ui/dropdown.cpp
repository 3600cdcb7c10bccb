/*
 * Keeps a chosen index within a list of labels and builds the list on screen when tapped. Opening
 * creates a separate object tree, with a full-screen closing button behind a panel of rows. A row
 * closes that tree and then sets the value, which raises the signal only on a change. One
 * file-wide reference remembers the last dropdown opened, and counts only while its list still
 * exists.
 */
#include "engine/ui/dropdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace {

constexpr DrawOrder ABOVE_EVERYTHING{std::numeric_limits<int>::max()};
constexpr float LIST_GAP = 4;
constexpr float LIST_PADDING = 8;
constexpr float LABEL_MARGIN = 16;

Ref<Dropdown> opened;

/// Under the button, or over it when there is no room there.
Vector2 ListCentre(const Rect& button, Vector2 size) {
    // With 3 rows of 72 the list is 232 high. For a button from -500 to -428 on a screen that ends
    // at -640, the lower place would reach down to -736, so the list goes above, centred at -308.
    const Rect screen = Screen::CanvasRect();
    const float below = button.min.y - LIST_GAP - size.y / 2;
    // The list's top is held at the screen's edge, so a tall list may cover the button rather than
    // run off the top.
    const float above = std::min(button.max.y + LIST_GAP + size.y, screen.max.y) - size.y / 2;
    return {button.Centre().x, below - size.y / 2 >= screen.min.y ? below : above};
}

}  // namespace

void Dropdown::SetCaption(Text* text) {
    caption = text;
    SetValueSilently(value);
}

void Dropdown::SetOptions(std::vector<std::string> labels) {
    // The rows on show carry indices into the old labels, so the list goes before the labels are
    // replaced.
    Close();
    options = std::move(labels);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Dropdown::SetValueSilently(int index) {
    // The cast comes before the subtraction, so an empty list gives -1 rather than a huge unsigned
    // number, and the outer max turns that into 0. With 3 options, 7 becomes 2 and -4 becomes 0.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption) {
        caption->SetText(options.empty() ? "" : options[value]);
    }
}

Dropdown* Dropdown::Opened() {
    return opened && opened->IsOpen() ? opened.Get() : nullptr;
}

void Dropdown::Open() {
    if (IsOpen() || options.empty() || !IsLive()) {
        return;
    }
    opened = this;
    // At the top of the scene, where nothing clips, fades or scales it.
    list = SceneObject::Create("dropdownList");
    SceneObject& canvas = Canvas::Create(*list, "canvas");
    canvas.drawOrder = ABOVE_EVERYTHING;

    // Created before the panel, so at equal draw order it lies beneath it and gets just the taps
    // that miss the panel. The clear image still takes taps.
    SceneObject& outside = Widget::Create(canvas, "closeList").Fill().Object();
    outside.Add<Image>(Sprite(), Color::CLEAR);
    outside.Add<Button>().onClick.Add(*this, &Dropdown::Close);

    const int count = static_cast<int>(options.size());
    // The button's rectangle is taken into the view, whose units the new canvas shares, so the
    // list lines up however deeply the button is nested.
    const Rect button =
        BoundsOf(Widget::Of(Object()).LocalRect(), DrawState::Of(Object()).ToView(Object()));
    // Ten options with the default look show 7 rows: 7 * 72 + 2 * 8 = 520 high.
    const Vector2 size(button.Size().x,
                       std::min(count, look.visibleRows) * look.rowHeight + 2 * LIST_PADDING);
    SceneObject& panel = Widget::Create(canvas, "panel")
                             .Place(Anchor::CENTRE, ListCentre(button, size), size)
                             .Object();
    panel.Add<Image>(look.panel, look.panel ? Color::WHITE : look.panelColor);

    ScrollView& view =
        ScrollView::Create(Widget::Create(panel, "options").Fill(Insets::All(LIST_PADDING)));
    SceneObject& rows = view.content->Object();
    auto& column = rows.Add<ColumnLayout>();
    column.fillAcross = true;
    column.fitContent = true;
    for (int index = 0; index < count; ++index) {
        AddRow(rows, index);
    }
    view.CentreOn(rows.Child(value));
}

void Dropdown::AddRow(SceneObject& rows, int index) {
    SceneObject& row =
        Widget::Create(rows, fmt::format("option{}", index)).SetHeight(look.rowHeight).Object();
    row.Add<Image>(Sprite(), index == value ? look.selectedColor : Color::CLEAR);
    row.Add<Button>().onClick.Add(*this, [this, index] {
        // Closing first means that listeners to the new value find no list open, and may replace
        // the options.
        Close();
        SetValue(index);
    });
    Widget& label = Widget::Create(row, "label").Fill({LABEL_MARGIN, 0, LABEL_MARGIN, 0});
    Text& text = label.Object().Add<Text>(options[index], look.textSize);
    text.alignment = Anchor::LEFT;
    text.color = look.textColor;
}

void Dropdown::Close() {
    // The reference is emptied before the teardown, so the dropdown already counts as closed and a
    // second call does nothing.
    if (SceneObject* shown = std::exchange(list, nullptr).Get()) {
        shown->SetActive(false);
        shown->Destroy();
    }
}

void Dropdown::OnTap() {
    // The list is open by the time click listeners run; one that sets the options closes it again.
    Open();
    Button::OnTap();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    // The list lives outside this object's tree, so it would not go away with the dropdown by
    // itself.
    Close();
}
