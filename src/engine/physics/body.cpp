#include "engine/physics/body.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

std::vector<Body*> liveBodies;

constexpr std::uintptr_t CACHE_LINE_BYTES = 64;
/// Bodies between one stage of fetching ahead and the next.
constexpr std::size_t STAGE_DISTANCE = 4;
/// A body with more children than this is rare; the rest of them are read when they are reached.
constexpr std::size_t CHILDREN_FETCHED = 4;

/// Asks for every cache line of the bytes, the first and the last included.
[[gnu::always_inline]] inline void Fetch(const void* start, std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(CACHE_LINE_BYTES - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
    for (std::uintptr_t line = first; line < end; line += CACHE_LINE_BYTES) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

// After the step's sleep all of this is cold, and moving a body reads a chain of four things
// that point at each other: the body, its object, the object's list of children and the children,
// each of which a move marks stale. Each link is asked for a few bodies ahead of its use, once the
// one that leads to it has had time to arrive, so that no body waits for the whole chain in turn.
[[gnu::always_inline]] inline void FetchAhead(std::span<Body* const> bodies, std::size_t index) {
    const std::size_t count = bodies.size();
    if (index + 4 * STAGE_DISTANCE < count) {
        Fetch(bodies[index + 4 * STAGE_DISTANCE], sizeof(Body));
    }
    if (index + 3 * STAGE_DISTANCE < count) {
        Fetch(&bodies[index + 3 * STAGE_DISTANCE]->Object(), SceneObject::HOT_BYTES);
    }
    if (index + 2 * STAGE_DISTANCE < count) {
        const std::span<SceneObject* const> children =
            bodies[index + 2 * STAGE_DISTANCE]->Object().Children();
        Fetch(children.data(), std::min(children.size(), CHILDREN_FETCHED) * sizeof(SceneObject*));
    }
    if (index + STAGE_DISTANCE < count) {
        const std::span<SceneObject* const> children =
            bodies[index + STAGE_DISTANCE]->Object().Children();
        for (std::size_t child = 0; child < std::min(children.size(), CHILDREN_FETCHED); ++child) {
            Fetch(children[child], SceneObject::HOT_BYTES);
        }
    }
}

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
    // The first bodies have none before them to ask for them.
    for (std::size_t index = 0; index < std::min(liveBodies.size(), 4 * STAGE_DISTANCE); ++index) {
        Fetch(liveBodies[index], sizeof(Body));
    }
    for (std::size_t index = 0; index < liveBodies.size(); ++index) {
        FetchAhead(liveBodies, index);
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
