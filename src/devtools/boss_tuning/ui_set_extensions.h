// Sets a toggle or a slider with or without telling its listeners, so that a screen can follow a
// value every frame without feeding it back to where it came from.
#pragma once

class Slider;
class Toggle;

namespace UISetExtensions {

void Set(Toggle& toggle, bool value, bool sendCallback);
void Set(Slider& slider, float value, bool sendCallback);

}  // namespace UISetExtensions
