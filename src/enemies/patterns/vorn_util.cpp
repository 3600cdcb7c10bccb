#include "enemies/patterns/vorn_util.h"

// PENDING
Sequence VornUtil::WaitForSeconds(float seconds) {
    co_await Seconds(seconds);
}

// PENDING
float VornUtil::GetZangleFromTwoPosition(const SceneObject*, const SceneObject*) {
    return 0;
}

// PENDING
float VornUtil::GetAngleFromTwoPosition(const SceneObject*, const SceneObject*, AXIS) {
    return 0;
}

// PENDING
float VornUtil::GetShiftedAngle(int, float, float) {
    return 0;
}

// PENDING
float VornUtil::Get360Angle(float) {
    return 0;
}

// PENDING
SceneObject* VornUtil::GetTransformFromTagName(std::string_view) {
    return nullptr;
}
