// Runs the sequences and scheduled calls of all components, in the order in which they were begun.
// Game code reaches it through `Component`.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Scheduler {
public:
    enum class Kind { Sequence, Call };

    static SequenceHandle Start(Component& owner, std::string_view name, Sequence sequence);
    /// A negative period means once.
    static void Schedule(Component& owner, std::string_view name, float delay, float period,
                         Action call);

    static void Cancel(Component& owner, Kind kind, std::string_view name);
    static void CancelAll(Component& owner, Kind kind);
    static void CancelEverything(Component& owner);
    static bool Has(const Component& owner, Kind kind, std::string_view name);

    static void RunDue();
    static void RunEndOfFrame();

private:
    friend struct SequenceHandle;

    template <class Test>
    static void CancelIf(Component& owner, Test matches);
    static int Enlist(Component& owner, Kind kind, std::string_view name);
    static void End(int index);
    static void Resume(int index);
    static void Call(int index);
};
