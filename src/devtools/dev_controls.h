// The controls of the developer's screens that the kit has no need of: a slider with its label, a
// drop-down and a field for a number or a line of text. They follow the kit's look.
#pragma once

#include <string_view>

#include "kit/spot.h"

class Dropdown;
class SceneObject;
class Slider;
class Text;
class TextInput;
class Toggle;

namespace DevControls {

/// A bar with a handle over a line of small print. Answers the slider; the label is the sibling
/// of the bar named `<name>Label`, found through `LabelOfSlider`.
Slider& AddSlider(SceneObject& parent, std::string_view name, const Spot& spot);
Text& LabelOfSlider(const Slider& slider);

/// A button that opens its list; its caption shows the choice.
Dropdown& AddDropdown(SceneObject& parent, std::string_view name, const Spot& spot);

/// The kit's switch over a clear surface as large as the spot, so that it is easy to hit.
Toggle& AddSwitch(SceneObject& parent, std::string_view name, const Spot& spot);

/// An inset field with its caption on the left.
TextInput& AddField(SceneObject& parent, std::string_view name, const Spot& spot,
                    std::string_view caption);

}  // namespace DevControls
