/*
 * Moves objects a little each frame by elapsed time. Each component writes the angle outright, so
 * two of them on one object would overwrite each other.
 */
#include "enemies/bosses/part_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "kit/layers.h"

void BossMinimove::OnFrame() {
    if (!player) {
        player = Scenes::FindWithTag(Tag::PLAYER);
    }
    if (!player) {
        return;
    }
    const float towardShip = AngleOf(Object().Position() - player->Position());
    // With a maxTurn of 60, a ship 90 degrees aside is faced at 60. The easing threshold is
    // compared with this heading, not with the turn still to make.
    const float rote = keepStraight ? 0 : std::clamp(towardShip, -maxTurn, maxTurn);
    const bool eases = useLerp || (lerpSwitchThreshold > 0 && std::abs(rote) > lerpSwitchThreshold);
    const float seconds = Time::Delta() * speedMult;
    const float now = Object().Angle();
    Object().SetAngle(eases ? LerpAngle(now, rote, seconds * rotSpeed)
                            : MoveTowardsAngle(now, rote, seconds * nonLerpDegPerSec));
}

void tazo_rotate::OnFrame() {
    Object().SetLocalAngle(Repeat(Object().LocalAngle() + rotate_z * Time::Delta(), 360));
    if (rotate_x == 0 && rotate_y == 0) {
        return;
    }
    tilt += Vector2(rotate_x, rotate_y) * Time::Delta() * DEG_TO_RAD;
    // At a tilt of 60 degrees the side shrinks to half; past 90 it turns negative and the picture
    // flips.
    Object().SetLocalScale({std::cos(tilt.y), std::cos(tilt.x)});
}

void BossIdleMotion::OnFrame() {
    time += Time::Delta();
    const float size = 1 + ValueOf(pulse);
    Object().SetLocalAngle(ValueOf(sway));
    Object().SetLocalPosition({ValueOf(drift), ValueOf(bob)});
    Object().SetLocalScale({size * (1 + ValueOf(flap)), size});
}

float BossIdleMotion::ValueOf(Swing swing) const {
    // With a period of 4 and a lag of 0.25, it is at rest at time 1 and at its full amount at 2.
    // The period must not be zero.
    return swing.amount * std::sin((time / swing.seconds - lag) * 2 * PI);
}
