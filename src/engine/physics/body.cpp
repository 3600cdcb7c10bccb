#include "engine/physics/body.h"

#include <vector>

#include "engine/scene/look_ahead.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

std::vector<Body*> liveBodies;

}  // namespace

void Body::AddImpulse(Vector2 impulse) {
    velocity += impulse / mass;
}

void Body::AddForce(Vector2 force) {
    AddImpulse(force * Time::STEP_SECONDS);
}

void Body::AddTorque(float torque) {
    angularVelocity += torque / inertia * Time::STEP_SECONDS * RAD_TO_DEG;
}

void Body::OnEnable() {
    liveIndex = static_cast<int>(liveBodies.size());
    liveBodies.push_back(this);
}

void Body::OnDisable() {
    liveBodies.back()->liveIndex = liveIndex;
    liveBodies[liveIndex] = liveBodies.back();
    liveBodies.pop_back();
    velocity = {0, 0};
    angularVelocity = 0;
}

void Body::MoveAll() {
    for (std::size_t index = 0; index < liveBodies.size(); ++index) {
        LookAhead(liveBodies, index);
        liveBodies[index]->Move(Time::Delta());
    }
}

void Body::Move(float seconds) {
    velocity.y -= GRAVITY * gravityScale * seconds;
    velocity /= 1 + drag * seconds;
    if (velocity != Vector2{0, 0}) {
        Object().Translate(velocity * seconds);
    }
    Object().Rotate(angularVelocity * seconds);
}
