// A storm of bullets over a field of targets: once as a whole engine step with pooled objects, and
// once as the barest loop that makes the same moves and circle tests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "allocation_count.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"

namespace {

constexpr int TARGET_COUNT = 60;
constexpr float TARGET_RADIUS = 0.25f;
constexpr float BULLET_RADIUS = 0.06f;
constexpr float BULLET_SPEED = 12;
constexpr Vector2 FIELD{3.6f, 6.4f};
constexpr int BULLET_LAYER = 1;
constexpr int TARGET_LAYER = 2;
constexpr int WARM_UP_STEPS = 1200;

// Lays the targets out ten to a row, with whole-number division picking the row: index 0 is at
// (-3.15, 1.5), index 9 at (3.15, 1.5) and index 59 at (3.15, 5.5).
Vector2 TargetPosition(int index) {
    return {-3.15f + 0.7f * (index % 10), 1.5f + 0.8f * (index / 10)};
}

Vector2 Anywhere() {
    return {Random::Float(-FIELD.x, FIELD.x), Random::Float(-FIELD.y, FIELD.y)};
}

Vector2 Muzzle() {
    return {Random::Float(-FIELD.x, FIELD.x), -FIELD.y};
}

class Bullet final : public Component {
public:
    void OnFrame() override {
        Object().Translate(Object().Up() * (BULLET_SPEED * Time::Delta()));
        if (Object().Position().y > FIELD.y) {
            Replace();
        }
    }
    void OnOverlapEnter(Collider& /*other*/) override { Replace(); }

private:
    // Both ways out, past the top edge and into a target, end here. One bullet goes and one comes,
    // so the load stays at the number first spawned.
    void Replace() {
        Pool::Despawn(Object());
        Pool::Named("Pools").Spawn("Bullet", Muzzle());
    }
};

void BuildBullet(SceneObject& root) {
    root.layer = BULLET_LAYER;
    root.Add<SpriteRenderer>();
    root.Add<Collider>(Shape::Circle(BULLET_RADIUS)).swept = true;
    root.Add<Bullet>();
}

void EngineStep(benchmark::State& state) {
    Random::Seed(1);
    Physics::LetMeet(BULLET_LAYER, TARGET_LAYER);
    // The name has to match the one that Replace and the loop below pass to Spawn.
    Templates::Register("Bullet", BuildBullet);
    for (int i = 0; i < TARGET_COUNT; ++i) {
        SceneObject& target = SceneObject::Create("Target");
        target.layer = TARGET_LAYER;
        target.SetPosition(TargetPosition(i));
        target.Add<Collider>(Shape::Circle(TARGET_RADIUS));
    }
    for (int i = 0; i < state.range(); ++i) {
        Pool::Named("Pools").Spawn("Bullet", Anywhere());
    }
    // A bullet crosses the field's height of 12.8 at 12 a second, in about 64 steps of a 60 Hz
    // engine, so 1200 steps replace each one many times over. What the pools and lists allocate as
    // they grow falls before the count is read.
    for (int i = 0; i < WARM_UP_STEPS; ++i) {
        Engine::Step();
    }

    const std::size_t before = AllocationCount();
    for ([[maybe_unused]] auto round : state) {
        Engine::Step();
    }
    // The total over all measured steps, not an average for each: one allocation in a thousand
    // steps shows as 1.
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = allocations;
    // The library calls this function again for each argument and while it settles on an iteration
    // count, so the engine is shut down for the next call to set up afresh.
    Engine::Shutdown();
}

void PlainLoop(benchmark::State& state) {
    constexpr float REACH = TARGET_RADIUS + BULLET_RADIUS;
    Random::Seed(1);
    std::vector<Vector2> targets;
    for (int i = 0; i < TARGET_COUNT; ++i) {
        targets.push_back(TargetPosition(i));
    }
    std::vector<Vector2> bullets(state.range());
    std::ranges::generate(bullets, Anywhere);

    for ([[maybe_unused]] auto round : state) {
        for (Vector2& bullet : bullets) {
            bullet.y += BULLET_SPEED * Time::STEP_SECONDS;
            // Hits are summed with no early exit, so a bullet costs 60 tests whether it hits or
            // not: 120,000 a round for 2000 bullets. Comparing squares, 0.31 * 0.31 = 0.0961,
            // spares a square root.
            int hits = 0;
            for (const Vector2& target : targets) {
                hits += glm::dot(bullet - target, bullet - target) <= REACH * REACH;
            }
            if (hits > 0 || bullet.y > FIELD.y) {
                bullet = Muzzle();
            }
        }
        benchmark::DoNotOptimize(bullets.data());
    }
}

BENCHMARK(PlainLoop)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineStep)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
