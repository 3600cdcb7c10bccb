/*
 * Drives the game's systems through static calls and holds no state of its own. Each step moves
 * the clocks first, then lets input and network replies in before the hooks run, so that those
 * hooks can act on them in the same step. Storing and sending come last and so cover what the
 * hooks did.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/motion/tween_runner.h"
#include "engine/net/http.h"
#include "engine/net/net_clients.h"
#include "engine/physics/body.h"
#include "engine/physics/overlaps.h"
#include "engine/platform/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/ui/input.h"

namespace {

template <class Call>
void ForEachLiveComponent(std::string_view activity, Call call) {
    for (Component* component : Scenes::FindAll<Component>()) {
        // Asked just before each call, so a component that an earlier call made no longer live is
        // passed over.
        if (component->IsLive()) {
            Contained(activity, component, [&] { call(*component); });
        }
    }
}

}  // namespace

void Engine::Step() {
    Time::BeginStep();
    // A fixed amount however much real time has passed, so the same number of steps gives the same
    // time.
    Clock::Advance(1.0 / Time::STEPS_PER_SECOND);
    Audio::Advance(Time::STEP_SECONDS);

    Input::Dispatch();
    Http::Poll();
    NetClients::Receive();
    Lifecycle::RunFirstFrames();
    Body::MoveAll();
    Overlaps::FindAndReport();
    Lifecycle::RunPhase(Phase::Frame);
    Scheduler::RunDue();
    TweenRunner::AdvanceAll();
    Lifecycle::RunPhase(Phase::Animate);
    Lifecycle::RunPhase(Phase::Late);
    Scheduler::RunEndOfFrame();
    Lifecycle::RunDestruction();
    Scenes::SwapIfAsked();
    Lifecycle::FreeDestroyed();
    Store::Commit();
    NetClients::Flush();
}

void Engine::SetInBackground(bool inBackground) {
    ForEachLiveComponent("OnBackground", [&](Component& each) { each.OnBackground(inBackground); });
    // The system may end a game in the background without another step.
    Store::Settle();
}

void Engine::Shutdown() {
    ForEachLiveComponent("OnQuit", [](Component& each) { each.OnQuit(); });
    // After the quit hooks, which still need their objects, and before the commit, which then
    // includes what the teardown stored.
    Scenes::TearDown(true);
    Lifecycle::FreeDestroyed();
    Store::Commit();
}
