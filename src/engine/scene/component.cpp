/*
 * Passes a component's requests on to the lifecycle and the scheduler, naming itself as the owner
 * of the work. Sequences and scheduled calls go to the same scheduler and are told apart by their
 * kind.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

void Component::SetEnabled(bool value) {
    // Acts only on a real change. While the object is still unknown, as in a constructor, just the
    // flag is set, and `Lifecycle::Refresh` reads it later.
    if (std::exchange(enabled, value) != value && object) {
        Lifecycle::Refresh(*this);
    }
}

void Component::DestroyComponent() {
    Lifecycle::DestroyLater(*this);
}

SequenceHandle Component::Start(Sequence sequence) {
    return Start({}, std::move(sequence));
}

SequenceHandle Component::Start(std::string_view name, Sequence sequence) {
    return Scheduler::Start(*this, name, std::move(sequence));
}

void Component::StopSequences(std::string_view name) {
    Scheduler::Cancel(*this, Scheduler::Kind::Sequence, name);
}

void Component::StopAllSequences() {
    Scheduler::CancelAll(*this, Scheduler::Kind::Sequence);
}

void Component::Schedule(std::string_view name, float delay, Action call) {
    constexpr float ONCE = -1;
    Scheduler::Schedule(*this, name, delay, ONCE, std::move(call));
}

void Component::ScheduleRepeating(std::string_view name, float delay, float period, Action call) {
    // A negative period means "once" in `Schedule`, so the clamp keeps a repeating call from
    // turning into a single one.
    Scheduler::Schedule(*this, name, delay, std::max(period, 0.0f), std::move(call));
}

void Component::CancelScheduled(std::string_view name) {
    Scheduler::Cancel(*this, Scheduler::Kind::Call, name);
}

void Component::CancelAllScheduled() {
    Scheduler::CancelAll(*this, Scheduler::Kind::Call);
}

bool Component::IsScheduled(std::string_view name) const {
    return Scheduler::Has(*this, Scheduler::Kind::Call, name);
}
