/*
 * Builds the boxes, surfaces, pictures and containers of a screen out of one another. Pieces start
 * from AddBox, which places an object by its spot, and then get an image or a layout; the two
 * lists start from a ScrollView instead. AddDialog puts several of them together into a hidden
 * window.
 */
#include "kit/panels.h"

#include "kit/labels.h"
#include "kit/motion.h"

namespace {

ScrollView& Scrolling(ScrollView& list, Layout& layout) {
    // Room for the glows and notice dots that stand proud of the first and last items.
    constexpr float OVERHANG = 10;
    layout.padding = {.top = OVERHANG, .bottom = OVERHANG};
    layout.fitContent = true;
    return list;
}

}  // namespace

SceneObject& Kit::AddBox(SceneObject& parent, std::string_view name, const Spot& spot) {
    return spot.Create(parent, name).Object();
}

SceneObject& Kit::AddPanel(SceneObject& parent, std::string_view name, const Spot& spot,
                           Surface surface) {
    return AddBox(parent, name, spot).Add<Image>(SpriteOf(surface)).Object();
}

Sprite Kit::SpriteOf(Surface surface) {
    // Indexed by the enum's value, so the order must follow Surface: Inset is 4 and takes ui/row.
    // A new surface needs its sprite at the same place here.
    constexpr std::string_view SPRITES[] = {"ui/panel", "ui/panel_frame", "ui/card",
                                            "ui/card_selected", "ui/row"};
    return SPRITES[static_cast<int>(surface)];
}

Image& Kit::AddPicture(SceneObject& parent, std::string_view name, const Spot& spot, Sprite sprite,
                       Color tint) {
    Image& image = AddPlate(parent, name, spot, std::move(sprite), tint);
    // A plate stretches to its spot; this one flag is what makes it a picture.
    image.keepAspect = true;
    return image;
}

Image& Kit::AddPlate(SceneObject& parent, std::string_view name, const Spot& spot, Sprite sprite,
                     Color tint) {
    Image& image = AddBox(parent, name, spot).Add<Image>(std::move(sprite), tint);
    // Taps pass through because of this flag; AddDimmer goes without it, and so swallows them.
    image.decoration = true;
    return image;
}

SceneObject& Kit::AddHalo(SceneObject& parent, const Spot& spot, Color tint) {
    SceneObject& halo = AddBox(parent, "halo", spot);
    AddPicture(halo, "glow", Spot::Fill(), "ui/glow_round", tint.WithAlpha(0.5f)).additive = true;
    Image& rays = AddPicture(halo, "rays", Spot::Fill(), "ui/rays", tint.WithAlpha(0.45f));
    rays.additive = true;
    // Turns the rays alone; the glow is a sibling and stays still.
    rays.Object().Add<Spinning>(-14);
    return halo;
}

Image& Kit::AddDimmer(SceneObject& parent, std::string_view name, Color tint) {
    return AddBox(parent, name).Add<Image>(Sprite{}, tint);
}

SceneObject& Kit::AddRow(SceneObject& parent, std::string_view name, const Spot& spot, float gap) {
    return AddBox(parent, name, spot).Add<RowLayout>(gap).Object();
}

SceneObject& Kit::AddColumn(SceneObject& parent, std::string_view name, const Spot& spot,
                            float gap) {
    return AddBox(parent, name, spot).Add<ColumnLayout>(gap).Object();
}

SceneObject& Kit::AddGrid(SceneObject& parent, std::string_view name, const Spot& spot,
                          Vector2 cell, float gap) {
    return AddBox(parent, name, spot).Add<GridLayout>(cell, Vector2{gap, gap}).Object();
}

ScrollView& Kit::AddList(SceneObject& parent, std::string_view name, const Spot& spot, float gap) {
    ScrollView& list = ScrollView::Create(spot.Create(parent, name));
    return Scrolling(list, ContentOf(list).Add<ColumnLayout>(gap));
}

ScrollView& Kit::AddGridList(SceneObject& parent, std::string_view name, const Spot& spot,
                             Vector2 cell, float gap) {
    ScrollView& list = ScrollView::Create(spot.Create(parent, name));
    return Scrolling(list, ContentOf(list).Add<GridLayout>(cell, Vector2{gap, gap}));
}

SceneObject& Kit::ContentOf(const ScrollView& list) {
    return list.content->Object();
}

DialogFrame Kit::AddDialog(SceneObject& canvas, std::string_view name, const Caption& title,
                           Vector2 panelSize) {
    constexpr float TITLE_HEIGHT = 110;
    SceneObject& root = AddBox(canvas, name);
    // Switched off before PopIn is added, so that the spring runs when the dialog is shown and not
    // while it is built.
    root.SetActive(false);
    AddDimmer(root);
    // The title stands above the panel, so the panel drops by half the title's height, 55, to keep
    // the pair near the middle. A panel 600 high runs from -355 to 245.
    const Spot spot = Spot::Centre(0, -TITLE_HEIGHT / 2, panelSize.x, panelSize.y);
    SceneObject& panel = AddPanel(root, "panel", spot, Surface::Frame);
    panel.Add<PopIn>();
    // Hung from the panel's top edge but outside it: the middle lies 120 - 55 = 65 above the edge,
    // so the title covers 10 to 120.
    Text& banner = AddLabel(panel, "title", Spot::Top(0, TITLE_HEIGHT + 10, 660, TITLE_HEIGHT),
                            title, Voice::Banner);
    return {root, panel, banner};
}
