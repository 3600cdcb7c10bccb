// The angles and waits that bullet patterns share. Angles are in degrees: 0 is up, and they grow
// counter-clockwise.
#pragma once

#include <string_view>

#include "engine/scene/sequence.h"

class SceneObject;

class VornUtil {
public:
    /// The plane that bullets move in: the screen's, or the ground's.
    enum class AXIS { X_AND_Y, X_AND_Z };

    /// The angle that turns `from`'s up toward `to`; 0 when either is missing.
    static float GetZangleFromTwoPosition(const SceneObject* from, const SceneObject* to);
    static float GetAngleFromTwoPosition(const SceneObject* from, const SceneObject* to, AXIS axis);
    /// Ways 0, 1, 2... fan out from the base angle, to each side in turn.
    static float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);
    static float Get360Angle(float angle);
    static SceneObject* GetTransformFromTagName(std::string_view tag);
    /// Waits on the pattern clock, and so not while that is paused.
    static Sequence WaitForSeconds(float seconds);
};
