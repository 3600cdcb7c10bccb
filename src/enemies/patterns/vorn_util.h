// The angles and waits that bullet patterns share. Angles are in degrees: 0 is up, and they grow
// counter-clockwise.
#pragma once

#include <string_view>

#include "engine/math/vector2.h"
#include "engine/scene/sequence.h"

class SceneObject;

class VornUtil {
public:
    /// The plane that bullets move in. The ground's is seen edge on, so only its x shows.
    enum class AXIS { X_AND_Y, X_AND_Z };

    /// The angle, in -360..0, that turns `from`'s up toward `to`; 0 when either is missing.
    static float GetZangleFromTwoPosition(const SceneObject* from, const SceneObject* to);
    static float GetYangleFromTwoPosition(const SceneObject* from, const SceneObject* to);
    static float GetAngleFromTwoPosition(const SceneObject* from, const SceneObject* to, AXIS axis);
    /// Ways 0, 1, 2... fan out from the base angle, to each side in turn.
    static float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);
    static float Get360Angle(float angle);
    static SceneObject* GetTransformFromTagName(std::string_view tag);
    /// Waits on the pattern clock, and so not while that is paused.
    static Sequence WaitForSeconds(float seconds);
};

namespace VornTransformExtention {

/// Turns the object so that its x axis, not its up, points at the target.
void LookAt2D(SceneObject& object, Vector2 target);

}  // namespace VornTransformExtention
