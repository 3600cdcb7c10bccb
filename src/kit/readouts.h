// Pieces that show how much: lines of figures, amounts with their icon, bars, stars and notices.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/caption.h"
#include "kit/spot.h"
#include "kit/theme.h"

namespace Kit {

/// An inset line with its caption on the left and a figure, then an icon if given, on the right.
/// Answers the figure, whose parent is the line.
Text& AddFigureRow(SceneObject& parent, std::string_view name, const Spot& spot,
                   const Caption& caption, Sprite icon = {});

/// An icon (the sibling "icon") and a figure, centred together. Answers the figure.
Text& AddAmount(SceneObject& parent, std::string_view name, const Spot& spot, Sprite icon,
                const Caption& amount = {});

/// Answers the fill, whose `fillAmount` is the progress and whose parent is the bar.
Image& AddBar(SceneObject& parent, std::string_view name, const Spot& spot,
              Color tint = Theme::CYAN);

/// Three empty stars, the middle one raised. Answers the lit ones that cover them, switched off;
/// each pops in when it is switched on.
std::array<Ref<SceneObject>, 3> AddStars(SceneObject& parent, std::string_view name,
                                         const Spot& spot);

/// A pulsing dot on the parent's top right corner, switched off.
SceneObject& AddNoticeDot(SceneObject& parent, std::string_view name = "notice");

/// A few bold words on a red ribbon. Answers the words, whose parent is the ribbon.
Text& AddRibbon(SceneObject& parent, std::string_view name, const Spot& spot,
                const Caption& caption);

}  // namespace Kit
