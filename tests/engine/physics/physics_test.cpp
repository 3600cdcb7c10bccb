#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/scene/pool.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int SHOTS = 1;
constexpr int TARGETS = 2;

class Toucher final : public Component {
public:
    explicit Toucher(std::vector<std::string>& sharedDiary) : diary(sharedDiary) {}

    bool endsOnTouch = false;

    void OnOverlapEnter(Collider& other) override {
        diary.push_back(Object().name + " met " + other.Object().name);
        if (endsOnTouch) {
            Pool::Despawn(Object());
        }
    }
    void OnOverlapStay(Collider&) override { diary.push_back("stay"); }
    void OnOverlapExit(Collider&) override { diary.push_back("exit"); }

private:
    std::vector<std::string>& diary;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { Physics::LetMeet(SHOTS, TARGETS); }

    SceneObject& Make(std::string_view name, int layer, Vector2 position,
                      Shape shape = Shape::Circle(0.1f)) {
        SceneObject& object = SceneObject::Create(name);
        object.layer = layer;
        object.SetPosition(position);
        object.Add<Collider>(std::move(shape));
        object.Add<Toucher>(diary);
        return object;
    }
    std::vector<std::string> StepAndRead(int steps = 1) {
        Step(steps);
        return std::exchange(diary, {});
    }

    std::vector<std::string> diary;
};

TEST_F(PhysicsTest, EnterFiresOncePerPairAndARespawnRearmsIt) {
    SceneObject& target = Make("target", TARGETS, {});
    SceneObject& shot = Make("shot", SHOTS, {});
    Make("bystander", 0, {});
    EXPECT_THAT(StepAndRead(3), ElementsAre("shot met target", "target met shot"));

    shot.SetActive(false);
    shot.SetActive(true);
    target.Require<Collider>().reportsStay = true;
    EXPECT_THAT(StepAndRead(2), ElementsAre("shot met target", "target met shot", "stay"));
    shot.SetPosition({3, 0});
    EXPECT_THAT(StepAndRead(2), ElementsAre("exit"));
}

TEST_F(PhysicsTest, AShotPooledByOneContactStillCountsThereButTouchesNothingElse) {
    // Enough shapes on both sides for the tree to be used.
    for (int i = 0; i < 20; ++i) {
        Make("target", TARGETS, {});
        Make("stray", SHOTS, {5, i});
    }
    Make("shot", SHOTS, {}).Require<Toucher>().endsOnTouch = true;
    EXPECT_THAT(StepAndRead(2), ElementsAre("shot met target", "target met shot"));
}

TEST_F(PhysicsTest, EveryOverlapIsFoundOnceInTheOrderThatTheTargetsCameOn) {
    // Few targets are tested against each shot; more are filed in a grid, which the wide bar, the
    // turned boxes and the shots far outside it all have to get through.
    for (const int targets : {5, 40}) {
        Random::Seed(targets);
        std::vector<SceneObject*> shots;
        for (int i = 0; i < targets; ++i) {
            const Vector2 size{Random::Float(0.05f, 2), Random::Float(0.05f, 1)};
            SceneObject& target = Make(fmt::format("t{:02}", i), TARGETS,
                                       {Random::Float(-4, 4), Random::Float(-4, 4)},
                                       i % 3 == 0 ? Shape::Circle(size.x / 2) : Shape::Box(size));
            target.SetAngle(Random::Float(0, 90));
        }
        Make("t99", TARGETS, {0, 1}, Shape::Box({20, 0.2f}));
        for (int i = 0; i < 150; ++i) {
            shots.push_back(&Make(fmt::format("s{:03}", i), SHOTS,
                                  {Random::Float(-6, 6), Random::Float(-6, 6)},
                                  Shape::Circle(Random::Float(0.02f, 0.6f))));
        }
        std::map<std::string, std::vector<std::string>> met;
        for (const std::string& line : StepAndRead()) {
            if (line.starts_with('s')) {
                met[line.substr(0, 4)].push_back(line.substr(9));
            }
        }

        int contacts = 0;
        for (const SceneObject* shot : shots) {
            const Collider& shape = shot->Require<Collider>();
            std::vector<std::string> expected;
            for (const Collider* target :
                 Physics::OverlapCircle(shot->Position(), shape.shape.radius, MaskOf(TARGETS))) {
                expected.push_back(target->Object().name);
            }
            std::ranges::sort(expected);
            EXPECT_EQ(met[shot->name], expected) << shot->name << " of " << targets;
            contacts += static_cast<int>(expected.size());
        }
        EXPECT_GT(contacts, 2 * targets) << "too few contacts to tell";
        for (SceneObject* shot : shots) {
            shot->DestroyNow();
        }
        for (Collider* target : Physics::OverlapCircle({}, 50, MaskOf(TARGETS))) {
            target->Object().DestroyNow();
        }
        Step();
    }
}

TEST_F(PhysicsTest, AFastShotCannotTunnelThroughAThinTarget) {
    Make("wire", TARGETS, {0, 1}, Shape::Box({2, 0.01f}));
    SceneObject& shot = Make("shot", SHOTS, {}, Shape::Circle(0.02f));
    shot.Require<Collider>().swept = true;
    shot.Add<Body>().velocity = {0, 0.65f * 60};
    EXPECT_THAT(StepAndRead(4), ElementsAre("shot met wire", "wire met shot"));

    // Coming back from the pool on the other side is not a journey through it.
    shot.SetActive(false);
    shot.SetPosition({});
    shot.SetActive(true);
    EXPECT_THAT(StepAndRead(), IsEmpty());
}

TEST_F(PhysicsTest, CastsFindTheNearestShapeOnTheirLayers) {
    Make("shot", SHOTS, {0, 1});
    Make("ball", TARGETS, {0, 6}, Shape::Circle(1));
    Make("diamond", TARGETS, {0.5f, 3}, Shape::Box({1, 1})).SetAngle(45);

    struct Case {
        Vector2 origin;
        float radius;
        std::string_view name;
        float distance;
    };
    for (const Case& each :
         {Case{{0, 0}, 0, "diamond", 3.5f - std::sqrt(0.5f)}, Case{{-0.6f, 0}, 0, "ball", 5.2f},
          Case{{0, 4}, 0.5f, "ball", 0.5f}, Case{{0, 6.5f}, 0, "ball", 0}}) {
        const auto hit = Physics::CircleCast(each.origin, each.radius, {0, 2}, 9, MaskOf(TARGETS));
        ASSERT_TRUE(hit) << each.distance;
        EXPECT_EQ(hit->collider->Object().name, each.name);
        EXPECT_NEAR(hit->distance, each.distance, 1e-3);
        EXPECT_NEAR(hit->point.y, each.origin.y + each.distance + each.radius, 1e-3);
    }
    EXPECT_FALSE(Physics::RayCast({}, {0, 1}, 2, MaskOf(TARGETS)));
    EXPECT_FALSE(Physics::RayCast({}, {0, -1}, 9, ALL_LAYERS));
}

}  // namespace
