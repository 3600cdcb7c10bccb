/*
 * Composes panels, pictures and labels into small displays, and hands back the part that a screen
 * will change later, such as the figure, the fill or the lit stars. Proportions that depend on the
 * spot are worked out once, from the widget's size at building time.
 */
#include "kit/readouts.h"

#include <algorithm>

#include "kit/icon_and_text.h"
#include "kit/labels.h"
#include "kit/motion.h"
#include "kit/panels.h"

Text& Kit::AddFigureRow(SceneObject& parent, std::string_view name, const Spot& spot,
                        const Caption& caption, Sprite icon) {
    constexpr float INSET = 22;
    constexpr float ICON_SIZE = 42;
    SceneObject& row = AddPanel(parent, name, spot, Surface::Inset);
    const Vector2 size = row.Require<Widget>().Size();
    const float figureEnd = icon ? INSET + ICON_SIZE : INSET;
    // A row 400 wide with an icon leaves 400 - 22 - 64 = 314: the caption gets 182 of it and the
    // figure 126, with 6 to spare between them.
    const float room = size.x - INSET - figureEnd;
    if (icon) {
        // The icon covers 14 to 56 from the right edge, and the figure begins at 64.
        AddPicture(row, "icon", Spot::Right(-INSET + 8, 0, ICON_SIZE, ICON_SIZE), std::move(icon));
    }
    AddLabel(row, "caption", Spot::Left(INSET, 0, room * 0.58f, size.y - 8), caption, Voice::Body,
             Anchor::LEFT)
        .color = Theme::MUTED;
    return AddLabel(row, "figure", Spot::Right(-figureEnd, 0, room * 0.4f, size.y - 8), {},
                    Voice::Value, Anchor::RIGHT);
}

Text& Kit::AddAmount(SceneObject& parent, std::string_view name, const Spot& spot, Sprite icon,
                     const Caption& amount) {
    SceneObject& box = AddBox(parent, name, spot);
    const float height = box.Require<Widget>().Size().y;
    Image& picture = AddPicture(box, "icon", Spot::Sized(height, height), std::move(icon));
    Text& figure = AddLabel(box, "figure", Spot::Fill(), amount, Voice::Value);
    figure.size = std::max(height * 0.7f, Theme::SMALL_TYPE);
    // Comes last because it needs both pieces; from then on it places them, and replaces the
    // figure's Fill spot.
    box.Add<IconAndText>(picture, figure);
    return figure;
}

Image& Kit::AddBar(SceneObject& parent, std::string_view name, const Spot& spot, Color tint) {
    SceneObject& bar = AddPlate(parent, name, spot, "ui/bar_back").Object();
    return AddPlate(bar, "fill", Spot::Fill(Insets::All(3)), "ui/bar_fill", tint);
}

std::array<Ref<SceneObject>, 3> Kit::AddStars(SceneObject& parent, std::string_view name,
                                              const Spot& spot) {
    SceneObject& box = AddBox(parent, name, spot);
    const Vector2 size = box.Require<Widget>().Size();
    const float large = std::min(size.y, size.x * 0.38f);
    std::array<Ref<SceneObject>, 3> lit;
    for (int i = 0; i < 3; ++i) {
        const auto side = static_cast<float>(i - 1);
        const float width = i == 1 ? large : large * 0.8f;
        // The side stars drop so that all three share a base line before they are turned: in a 300
        // x 100 spot the large star is 100, the others are 80 and sit 10 lower, 92 to either side.
        const Spot place = Spot::Centre(side * large * 0.92f, (width - large) / 2, width, width);
        SceneObject& empty = AddPicture(box, "star", place, "ui/star_off").Object();
        empty.SetLocalAngle(-side * 12);
        lit[i] = AddPicture(empty, "lit", Spot::Fill(), "ui/star_on").Object();
        // Off before PopIn is added, so that the star springs when it is switched on, shrinking
        // from double size onto the empty one.
        lit[i]->SetActive(false);
        lit[i]->Add<PopIn>(2.0f);
    }
    return lit;
}

SceneObject& Kit::AddNoticeDot(SceneObject& parent, std::string_view name) {
    SceneObject& dot =
        AddPicture(parent, name, Spot::TopRight(8, 8, 32, 32), "ui/notice_dot").Object();
    dot.SetActive(false);
    dot.Add<Pulsing>(0.14f, 1.1f);
    return dot;
}

Text& Kit::AddRibbon(SceneObject& parent, std::string_view name, const Spot& spot,
                     const Caption& caption) {
    SceneObject& ribbon = AddPlate(parent, name, spot, "ui/ribbon").Object();
    const float height = ribbon.Require<Widget>().Size().y;
    Text& words =
        AddLabel(ribbon, "label", Spot::Fill({26, 2, 26, height * 0.2f}), caption, Voice::Value);
    // Replaces the voice's size; the floor of 20 takes over once the ribbon is lower than about
    // 45.
    words.size = std::max(height * 0.44f, 20.0f);
    words.upperCase = true;
    return words;
}
