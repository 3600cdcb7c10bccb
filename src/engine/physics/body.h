// Moves its object by velocity, gravity and spin, in game time. Bodies never push each other.
// Switching one off brings it to rest.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class Body final : public Component {
public:
    static constexpr float GRAVITY = 9.81f;

    /// World units a second.
    Vector2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    /// Negative falls upwards.
    float gravityScale = 0;
    float mass = 1;
    float inertia = 1;
    /// The share of the velocity lost each second.
    float drag = 0;

    void AddImpulse(Vector2 impulse);
    /// A force that acts for one step at time scale 1.
    void AddForce(Vector2 force);
    /// A torque that acts for one step at time scale 1.
    void AddTorque(float torque);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Engine;

    static void MoveAll();
    void Move(float seconds);

    int liveIndex = -1;
};
