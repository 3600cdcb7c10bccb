// What every prize wheel has around its face: a rim, a hub and a pointer that the pegs knock aside.
#pragma once

#include "core/screens/screens.h"

inline constexpr float WHEEL_FACE_SIZE = 520;

/// A box, 600 square, for faces. Call `AddWheelFittings` once they are in it.
SceneObject& AddWheelMount(SceneObject& parent, float offsetFromTop, float scale);
SceneObject& AddWheelFace(SceneObject& mount, std::string_view name, Sprite face);
/// `pegDegrees` apart, the pegs of the face that is switched on flick the pointer.
void AddWheelFittings(SceneObject& mount, float pegDegrees);
