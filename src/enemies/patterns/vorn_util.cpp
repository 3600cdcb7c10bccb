/*
 * Turns positions into headings for aiming and homing, and makes the wait that volleys and guns
 * pause on. Both heading functions go through AngleToward, so they share one sign convention.
 */
#include "enemies/patterns/vorn_util.h"

#include <cmath>

#include "enemies/patterns/vorn_timer.h"
#include "engine/math/numbers.h"
#include "engine/scene/scenes.h"

namespace {

// Sixty float steps fall just short of a second, which would cost a whole frame more.
constexpr float WAIT_TOLERANCE_SECONDS = 1e-4f;

// With across first, atan2 measures clockwise from up, and the minus sign makes it
// counter-clockwise. A target to the right gives 90 and so -90; one to the left gives -90, wrapped
// to 270, and so -270.
float AngleToward(float across, float ahead) {
    return -VornUtil::Get360Angle(std::atan2(across, ahead) * RAD_TO_DEG);
}

}  // namespace

float VornUtil::GetZangleFromTwoPosition(const SceneObject* from, const SceneObject* to) {
    if (!from || !to) {
        return 0;
    }
    const Vector2 way = to->Position() - from->Position();
    return AngleToward(way.x, way.y);
}

float VornUtil::GetYangleFromTwoPosition(const SceneObject* from, const SceneObject* to) {
    // With nothing ahead only the side counts: -90 for right, -270 for left, 0 when level in x.
    return from && to ? AngleToward(to->Position().x - from->Position().x, 0) : 0;
}

float VornUtil::GetAngleFromTwoPosition(const SceneObject* from, const SceneObject* to, AXIS axis) {
    return axis == AXIS::X_AND_Y ? GetZangleFromTwoPosition(from, to)
                                 : GetYangleFromTwoPosition(from, to);
}

float VornUtil::GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
    // Ways 0 to 4 take steps 0, 1, -1, 2, -2; from 180 with 10 between, that is 180, 190, 170,
    // 200, 160.
    const int steps = wayIndex % 2 == 0 ? -wayIndex / 2 : (wayIndex + 1) / 2;
    return baseAngle + static_cast<float>(steps) * betweenAngle;
}

float VornUtil::Get360Angle(float angle) {
    const float wrapped = Repeat(angle, 360);
    // Positive full turns stay 360, so 720 gives 360 while 0 gives 0.
    return wrapped == 0 && angle > 0 ? 360 : wrapped;
}

SceneObject* VornUtil::GetTransformFromTagName(std::string_view tag) {
    return tag.empty() ? nullptr : Scenes::FindWithTag(tag);
}

Sequence VornUtil::WaitForSeconds(float seconds) {
    float waited = 0;
    do {
        co_await NextFrame();
        // Even a wait of 0 lasts until the clock has moved once, so it holds through a pause.
        waited += VornTimer::Instance().DeltaTime();
    } while (waited == 0 || waited + WAIT_TOLERANCE_SECONDS < seconds);
}

void VornTransformExtention::LookAt2D(SceneObject& object, Vector2 target) {
    const Vector2 way = target - object.Position();
    object.SetAngle(std::atan2(way.y, way.x) * RAD_TO_DEG);
}
