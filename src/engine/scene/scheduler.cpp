/*
 * Runs delayed and repeating calls and coroutine sequences on behalf of components. Each task
 * holds a slab slot, is linked into its owner's list for cancelling and stands in a shared order
 * list for running. Once a wait is over, RunDue resumes or calls the task, while RunEndOfFrame
 * serves the sequences that wait for that moment. Ending a task unlinks it and clears its owner,
 * but its work is kept while it is running and its slot until the next sweep.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <array>

#include "engine/scene/immortal.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/slab.h"
#include "engine/scene/time.h"

namespace {

constexpr int NONE = -1;
// Float durations such as 0.1 lie a hair above the sum of their steps.
constexpr double TOLERANCE_SECONDS = 1e-5;

struct Task {
    /// Null once the task has ended.
    Component* owner = nullptr;
    SequenceWait::Kind waitsFor = SequenceWait::Kind::GameSeconds;
    // While this is set, End must not drop the sequence or the call, since that code is still
    // executing.
    bool running = false;
    Scheduler::Kind kind = Scheduler::Kind::Sequence;
    double deadline = 0;
    std::int64_t waitingSince = 0;
    SequenceHandle awaited;
    // Tells the present task of a slot from earlier ones, so an old handle does not match a
    // newcomer.
    std::uint32_t serial = 0;
    int nextOfOwner = NONE;
    std::string_view name;

    Sequence sequence;
    /// The innermost of the sequences that await each other.
    std::coroutine_handle<> sleeper;

    Action call;
    // Negative for a call that happens once; zero makes it due again at the next run.
    float period = 0;
};

struct Tables {
    Slab<Task> tasks;
    /// Ended tasks stay until the next sweep, so no index is reused under a running loop.
    std::vector<int> order;
    std::uint32_t lastSerial = 0;
    // The task being resumed, from which await_suspend learns whose wait it is setting.
    int current = NONE;
    bool someoneWaitsForEndOfFrame = false;

    static constexpr std::size_t FRAME_GRAIN_BYTES = 64;
    // Freed coroutine frames for reuse, indexed by their size in grains: list 2 holds blocks of
    // 128 bytes.
    std::array<std::vector<void*>, 32> spareFrames;
};

Immortal<Tables> tables;

SequenceHandle HandleOf(int index) {
    // The serial fills the upper half and the index the lower, so serial 3 in slot 5 gives 3 *
    // 2^32 + 5.
    return {std::uint64_t{tables->tasks[index].serial} << 32 | static_cast<std::uint32_t>(index)};
}

int RunningIndexOf(SequenceHandle handle) {
    const int index = static_cast<int>(handle.id & 0xffffffff);
    const bool running =
        tables->tasks.Has(index) && tables->tasks[index].owner && HandleOf(index).id == handle.id;
    return running ? index : NONE;
}

bool IsDue(const Task& task) {
    // A wait that began in this frame is not over within it, so even a wait of zero seconds lasts
    // into another frame.
    if (!task.owner || task.waitingSince == Time::Frame()) {
        return false;
    }
    switch (task.waitsFor) {
        case SequenceWait::Kind::GameSeconds:
            return Time::PreciseNow() + TOLERANCE_SECONDS >= task.deadline;
        case SequenceWait::Kind::RealSeconds:
            return Time::PreciseRealNow() + TOLERANCE_SECONDS >= task.deadline;
        case SequenceWait::Kind::OtherSequence:
            // A sequence that was stopped counts as over, just like one that ran to its end.
            return !task.awaited.IsRunning();
        case SequenceWait::Kind::EndOfFrame:
            break;
    }
    return false;
}

void SetWait(Task& task, const SequenceWait& wait) {
    const bool real = wait.kind == SequenceWait::Kind::RealSeconds;
    task.waitsFor = wait.kind;
    task.waitingSince = Time::Frame();
    task.deadline = (real ? Time::PreciseRealNow() : Time::PreciseNow()) + wait.seconds;
    task.awaited = {wait.other};
    tables->someoneWaitsForEndOfFrame |= wait.kind == SequenceWait::Kind::EndOfFrame;
}

void DropWork(Task& task) {
    task.sequence = {};
    task.call = nullptr;
}

void SweepEnded() {
    std::erase_if(tables->order, [](int index) {
        if (tables->tasks[index].owner) {
            return false;
        }
        // The slot is released in the same pass that takes its index off the list, so no index can
        // stand there twice.
        tables->tasks.Release(index);
        return true;
    });
}

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    // Always enough room: 100 bytes take 2 grains, and so do exactly 64. Operator delete must do
    // the same sum, or a block would land in a list of another size.
    const std::size_t grains = size / Tables::FRAME_GRAIN_BYTES + 1;
    // The lists reach 31 grains, or 1984 bytes; larger frames go straight to the global allocator
    // and back.
    if (grains >= tables->spareFrames.size() || tables->spareFrames[grains].empty()) {
        return ::operator new(grains* Tables::FRAME_GRAIN_BYTES);
    }
    void* memory = tables->spareFrames[grains].back();
    tables->spareFrames[grains].pop_back();
    return memory;
}

void Sequence::promise_type::operator delete(void* memory, std::size_t size) {
    const std::size_t grains = size / Tables::FRAME_GRAIN_BYTES + 1;
    if (grains >= tables->spareFrames.size()) {
        ::operator delete(memory);
        return;
    }
    tables->spareFrames[grains].push_back(memory);
}

void SequenceWait::await_suspend(std::coroutine_handle<> sleeper) const noexcept {
    // Valid only inside Resume, which sets the current task.
    Task& task = tables->tasks[tables->current];
    task.sleeper = sleeper;
    SetWait(task, *this);
}

bool SequenceHandle::IsRunning() const {
    return RunningIndexOf(*this) != NONE;
}

void SequenceHandle::Stop() const {
    if (const int index = RunningIndexOf(*this); index != NONE) {
        Scheduler::End(index);
    }
}

int Scheduler::Enlist(Component& owner, Kind kind, std::string_view name) {
    const int index = tables->tasks.Claim();
    Task& task = tables->tasks[index];
    task.owner = &owner;
    task.kind = kind;
    task.name = name;
    task.serial = ++tables->lastSerial;
    task.nextOfOwner = std::exchange(owner.firstTask, index);
    tables->order.push_back(index);
    return index;
}

SequenceHandle Scheduler::Start(Component& owner, std::string_view name, Sequence sequence) {
    if (!sequence.frame || owner.IsDestroyed() || !owner.Object().IsActiveInHierarchy()) {
        return {};
    }
    const int index = Enlist(owner, Kind::Sequence, name);
    Task& task = tables->tasks[index];
    task.sleeper = sequence.frame;
    task.sequence = std::move(sequence);
    // Runs the sequence at once up to its first wait. If it ends there, its slot is still held
    // until the sweep, so a handle can be made, but that handle is not running.
    Resume(index);
    return HandleOf(index);
}

void Scheduler::Schedule(Component& owner, std::string_view name, float delay, float period,
                         Action call) {
    // Unlike a sequence, a call can be scheduled while the owner's object is inactive.
    if (owner.IsDestroyed()) {
        return;
    }
    Task& task = tables->tasks[Enlist(owner, Kind::Call, name)];
    task.call = std::move(call);
    task.period = period;
    SetWait(task, Seconds(delay));
}

void Scheduler::End(int index) {
    Task& task = tables->tasks[index];
    if (!task.owner) {
        return;
    }
    // Walks the links themselves rather than the tasks, so the first task of an owner is unlinked
    // in the same way as a later one.
    int* link = &task.owner->firstTask;
    while (*link != index) {
        link = &tables->tasks[*link].nextOfOwner;
    }
    *link = task.nextOfOwner;
    task.owner = nullptr;
    if (!task.running) {
        DropWork(task);
    }
}

void Scheduler::Resume(int index) {
    Task& task = tables->tasks[index];
    const Component* owner = task.owner;
    // A sequence may start another from within itself, so the outer index is put back afterwards;
    // otherwise the outer one's next wait would be set on the wrong task.
    const int outer = std::exchange(tables->current, index);
    task.running = true;
    task.sleeper.resume();
    task.running = false;
    tables->current = outer;

    if (task.sequence.frame.done()) {
        Contained("sequence", owner, [&] { task.sequence.await_resume(); });
        End(index);
    }
    // Catches a sequence that was stopped while it ran, whose frame End had to leave alone.
    if (!task.owner) {
        DropWork(task);
    }
}

void Scheduler::Call(int index) {
    Task& task = tables->tasks[index];
    const Component* owner = task.owner;
    task.running = true;
    // A single call ends before it runs, so it no longer counts as scheduled and can schedule
    // itself again under the same name. A repeating one with a deadline of 2 and a period of 0.5
    // moves on to 2.5, or to 4 if the clock is already there.
    if (task.period < 0) {
        End(index);
    } else {
        // Keeps the beat, but never saves up calls that a fast time scale has outrun.
        task.deadline = std::max(task.deadline + task.period, Time::PreciseNow());
    }
    Contained(task.name, owner, task.call);
    task.running = false;
    if (!task.owner) {
        DropWork(task);
    }
}

template <class Test>
void Scheduler::CancelIf(Component& owner, Test matches) {
    for (int index = owner.firstTask; index != NONE;) {
        const Task& task = tables->tasks[index];
        // Read before End unlinks the task.
        const int next = task.nextOfOwner;
        if (matches(task)) {
            End(index);
        }
        index = next;
    }
}

void Scheduler::Cancel(Component& owner, Kind kind, std::string_view name) {
    CancelIf(owner, [&](const Task& task) { return task.kind == kind && task.name == name; });
}

void Scheduler::CancelAll(Component& owner, Kind kind) {
    CancelIf(owner, [&](const Task& task) { return task.kind == kind; });
}

void Scheduler::CancelEverything(Component& owner) {
    CancelIf(owner, [](const Task&) { return true; });
}

bool Scheduler::Has(const Component& owner, Kind kind, std::string_view name) {
    for (int index = owner.firstTask; index != NONE; index = tables->tasks[index].nextOfOwner) {
        if (tables->tasks[index].kind == kind && tables->tasks[index].name == name) {
            return true;
        }
    }
    return false;
}

void Scheduler::RunDue() {
    SweepEnded();
    // The count is fixed beforehand, so tasks added by a running one wait for the next run.
    // Nothing is removed during the loop, so the positions stay valid even if the list grows.
    for (std::size_t i = 0, count = tables->order.size(); i < count; ++i) {
        const int index = tables->order[i];
        if (!IsDue(tables->tasks[index])) {
            continue;
        }
        if (tables->tasks[index].kind == Kind::Sequence) {
            Resume(index);
        } else {
            Call(index);
        }
    }
}

void Scheduler::RunEndOfFrame() {
    // Cleared before the loop, so a sequence that waits for the end of the frame again sets it
    // anew for the next time.
    if (!std::exchange(tables->someoneWaitsForEndOfFrame, false)) {
        return;
    }
    for (std::size_t i = 0, count = tables->order.size(); i < count; ++i) {
        const Task& task = tables->tasks[tables->order[i]];
        // The frame in which the wait began is not checked here, so a sequence can wait for the
        // end of the very frame it is in.
        if (task.owner && task.waitsFor == SequenceWait::Kind::EndOfFrame) {
            Resume(tables->order[i]);
        }
    }
}
