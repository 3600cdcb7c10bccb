#include "engine/physics/body.h"

#include <gmock/gmock.h>

#include <iterator>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

struct Moved {
    Vector2 velocity;
    float spin;
    float gravityScale;
    float drag;
};

// Enough bodies that those moved first are well past the ones that the loop looks ahead to, some
// with children and grandchildren, whose world places must follow.
constexpr int BODIES = 40;

// Gliding, spinning while it glides, falling upwards against drag, and spinning in place.
constexpr Moved KINDS[] = {
    {{0.5f, -1}, 0, 0, 0},
    {{-2, 3}, 90, 0, 0},
    {{1, 0}, 0, -0.5f, 0.25f},
    {{0, 0}, -45, 0, 0},
};

Moved Kind(int index) {
    Moved kind = KINDS[index % std::size(KINDS)];
    if (kind.velocity != Vector2{0, 0}) {
        kind.velocity.x += static_cast<float>(index) * 0.1f;
    }
    return kind;
}

// Moves a bare copy by hand, as a body does, so that every float of the result must agree.
void MoveByHand(SceneObject& object, Moved& moved, float seconds) {
    moved.velocity.y -= Body::GRAVITY * moved.gravityScale * seconds;
    moved.velocity /= 1 + moved.drag * seconds;
    if (moved.velocity != Vector2{0, 0}) {
        object.Translate(moved.velocity * seconds);
    }
    object.Rotate(moved.spin * seconds);
}

class BodyTest : public EngineTest {};

TEST_F(BodyTest, EveryLiveBodyMovesOnceAStepAndItsDescendantsFollow) {
    std::vector<SceneObject*> moving;
    std::vector<SceneObject*> byHand;
    std::vector<Moved> kinds;
    for (int i = 0; i < BODIES; ++i) {
        SceneObject& object = SceneObject::Create("moving");
        SceneObject& copy = SceneObject::Create("copy");
        const Vector2 start{static_cast<float>(i % 7) - 3, static_cast<float>(i % 5)};
        object.SetPosition(start);
        copy.SetPosition(start);
        if (i % 3 == 0) {
            object.AddChild("child", {0, 0.5f}).AddChild("grandchild", {0.25f, 0});
            copy.AddChild("child", {0, 0.5f}).AddChild("grandchild", {0.25f, 0});
        }
        if (i % 3 == 1) {
            // A switched-off child is stale and stays so while its parent moves.
            object.AddInactiveChild("off");
            copy.AddInactiveChild("off");
        }
        kinds.push_back(Kind(i));
        Body& body = object.Add<Body>();
        body.velocity = kinds.back().velocity;
        body.angularVelocity = kinds.back().spin;
        body.gravityScale = kinds.back().gravityScale;
        body.drag = kinds.back().drag;
        moving.push_back(&object);
        byHand.push_back(&copy);
    }
    // One switched off at once and one part-way through must drop out without disturbing the
    // others' order of moving.
    moving[5]->Require<Body>().SetEnabled(false);
    Step(3);
    moving[17]->SetActive(false);
    const Vector2 parked = moving[17]->Position();
    Step(4);

    for (int step = 0; step < 7; ++step) {
        for (int i = 0; i < BODIES; ++i) {
            if (i != 5 && (i != 17 || step < 3)) {
                MoveByHand(*byHand[i], kinds[i], Time::STEP_SECONDS);
            }
        }
    }
    EXPECT_EQ(moving[17]->Position(), parked);
    for (int i = 0; i < BODIES; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(moving[i]->Position(), byHand[i]->Position());
        EXPECT_EQ(moving[i]->LocalAngle(), byHand[i]->LocalAngle());
        if (i % 3 == 0) {
            const SceneObject& grandchild = *moving[i]->Find("child/grandchild");
            EXPECT_EQ(grandchild.Position(), byHand[i]->Find("child/grandchild")->Position());
        }
    }
}

}  // namespace
