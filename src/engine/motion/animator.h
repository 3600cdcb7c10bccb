// Plays an animation graph on its object and that object's descendants. Unknown states, parameters
// and paths are harmless, and switching the object off resets it. A property keeps its last
// written value when the next clip does not key it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animation.h"
#include "engine/scene/component.h"

class Animator final : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimationGraph> sharedGraph);
    explicit Animator(AnimationGraph ownGraph);

    float speed = 1;
    /// Ignores the time scale.
    bool realTime = false;

    /// Starts a state from its beginning. Its first pose shows at once; its events wait for the
    /// animation phase.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const { return FindClip(state) != nullptr; }
    const AnimationClip* FindClip(std::string_view name) const;
    /// Null for an empty graph.
    const AnimationClip* CurrentClip() const { return clip; }
    bool IsIn(std::string_view state) const { return clip && clip->name == state; }
    /// Passes of the current clip played so far: 1 at its end.
    float NormalizedTime() const;
    const AnimationGraph& Graph() const { return *graph; }

    bool HasParameter(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInt(name, 1); }
    void ResetTrigger(std::string_view name) { SetInt(name, 0); }

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    struct Parameter {
        std::string_view name;
        int value = 0;
    };

    void Enter(const AnimationClip* next);
    void Pose(float time);
    bool RaiseEventsUpTo(float time);
    bool TakeTransition(bool atClipEnd);
    bool Holds(const AnimationCondition& condition) const;

    std::shared_ptr<const AnimationGraph> graph;
    std::vector<Parameter> parameters;
    const AnimationClip* clip = nullptr;
    /// One for each track of the current clip.
    std::vector<Ref<SceneObject>> targets;
    float clipTime = 0;
    int passes = 0;
    std::size_t nextEvent = 0;
    bool finished = false;
    /// Goes up on every change of state, so that a handler's change is noticed mid-step.
    unsigned entries = 0;
};
