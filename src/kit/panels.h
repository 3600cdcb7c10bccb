// The surfaces and containers that screens are laid out on, and the pictures that decorate them.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "kit/caption.h"
#include "kit/spot.h"
#include "kit/theme.h"

enum class Surface {
    Panel,
    /// With bright corners: the body of a popup or dialog. At least 216 x 192.
    Frame,
    /// One of several things to choose from.
    Card,
    SelectedCard,
    /// A dark inset for a line of figures.
    Inset,
};

/// A framed panel under a title, over a dimmed screen that swallows taps.
struct DialogFrame {
    /// Switched off: switch it on to show the dialog, which then eases in at any time scale.
    SceneObject& root;
    SceneObject& panel;
    Text& title;
};

namespace Kit {

/// Invisible: for grouping and placing.
SceneObject& AddBox(SceneObject& parent, std::string_view name, const Spot& spot = Spot::Fill());
SceneObject& AddPanel(SceneObject& parent, std::string_view name, const Spot& spot,
                      Surface surface = Surface::Panel);
Sprite SpriteOf(Surface surface);

/// Keeps its proportions and lets taps through.
Image& AddPicture(SceneObject& parent, std::string_view name, const Spot& spot, Sprite sprite,
                  Color tint = Color::WHITE);
/// Stretched or nine-sliced over the spot; lets taps through.
Image& AddPlate(SceneObject& parent, std::string_view name, const Spot& spot, Sprite sprite,
                Color tint = Color::WHITE);
/// A soft light with slowly turning rays, to put behind a prize.
SceneObject& AddHalo(SceneObject& parent, const Spot& spot, Color tint = Theme::GOLD);
/// Covers the parent and swallows taps.
Image& AddDimmer(SceneObject& parent, std::string_view name = "dimmer", Color tint = Theme::DIM);

/// Containers that place their children; give those a `Spot::Sized`.
SceneObject& AddRow(SceneObject& parent, std::string_view name, const Spot& spot,
                    float gap = Theme::GAP);
SceneObject& AddColumn(SceneObject& parent, std::string_view name, const Spot& spot,
                       float gap = Theme::GAP);
SceneObject& AddGrid(SceneObject& parent, std::string_view name, const Spot& spot, Vector2 cell,
                     float gap = Theme::GAP);
/// Vertical scroll views whose content grows with its children: add those to `ContentOf`.
ScrollView& AddList(SceneObject& parent, std::string_view name, const Spot& spot,
                    float gap = Theme::GAP);
ScrollView& AddGridList(SceneObject& parent, std::string_view name, const Spot& spot, Vector2 cell,
                        float gap = Theme::GAP);
SceneObject& ContentOf(const ScrollView& list);

/// For dialogs that are part of a scene. Popups have a frame of their own, with their clips.
DialogFrame AddDialog(SceneObject& canvas, std::string_view name, const Caption& title,
                      Vector2 panelSize);

}  // namespace Kit
