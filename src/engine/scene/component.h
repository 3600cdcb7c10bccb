// A piece of behaviour on a scene object. The engine calls its hooks; it in turn owns sequences
// and scheduled calls, which never outlive it. Make one with `SceneObject::Add`.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"
#include "engine/scene/signal.h"

class Collider;
class DrawModifier;
class SceneObject;
struct AnimationEvent;

/// The phases of a step that visit components one by one.
enum class Phase : std::uint8_t { Frame, Animate, Late };
inline constexpr int PHASE_COUNT = 3;

class Component : public Referable {
public:
    /// The object is not yet known in a constructor; use `OnCreate`.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsLive() const { return live; }
    bool HasHadFirstFrame() const { return started; }
    /// This component as a changer of how its object is drawn, or null when it is none.
    const DrawModifier* AsDrawModifier() const { return drawModifier; }

    /// Removes this component alone, at the end of the step.
    void DestroyComponent();

    /// Runs a sequence up to its first wait. It ends for good when the object is switched off, and
    /// on an inactive object it does not start. A name must be a string literal.
    SequenceHandle Start(Sequence sequence);
    SequenceHandle Start(std::string_view name, Sequence sequence);
    void StopSequences(std::string_view name);
    void StopAllSequences();

    /// Calls back after game seconds, even while the object is off; returning the object to its
    /// pool cancels the call. The name must be a string literal. The call may capture `this`.
    void Schedule(std::string_view name, float delay, Action call);
    void ScheduleRepeating(std::string_view name, float delay, float period, Action call);
    void CancelScheduled(std::string_view name);
    void CancelAllScheduled();
    bool IsScheduled(std::string_view name) const;

    /// Once, as soon as the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once per component (not per spawn), before its first frame hook, contact or event.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// With the tweens, after sequences: for animators, particles and the like.
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. `OnDisable` comes first.
    virtual void OnDestroy() {}

    /// `other` is the shape that touched one of this object's own.
    virtual void OnOverlapEnter(Collider& /*other*/) {}
    /// Each later step of the overlap, for shapes with `reportsStay`.
    virtual void OnOverlapStay(Collider& /*other*/) {}
    /// When the two have moved apart (not when one is switched off), for shapes with `reportsStay`.
    virtual void OnOverlapExit(Collider& /*other*/) {}

    /// For widgets that take taps and for world objects with a shape.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}

    /// Raised by the animator on the same object.
    virtual void OnAnimationEvent(const AnimationEvent& /*event*/) {}
    virtual void OnBackground(bool /*inBackground*/) {}
    /// Before anything is switched off, when the game ends in good order.
    virtual void OnQuit() {}

    ~Component() override = default;

protected:
    Component() = default;

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Scheduler;

    static constexpr int NONE = -1;

    // A phase reads the object and the flags, which lie with the table of hooks at the start.
    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool firstFramePending = false;
    bool dying = false;
    std::uint8_t phases = 0;
    /// Known from its type when it is added, as a cast across bases would be slow in every draw.
    const DrawModifier* drawModifier = nullptr;
    int phaseIndex[PHASE_COUNT] = {NONE, NONE, NONE};
    int firstTask = NONE;
};
