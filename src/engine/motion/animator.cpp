/*
 * Advances one clip of a graph at a time and writes its keyed values to the objects its tracks
 * name. Each animation phase first tries the transitions, then moves the time, poses the targets,
 * raises the events that are due and deals with the end of the clip. Posing and events run other
 * code that may change the state or switch the object off, so every change raises `entries`, and
 * the loops compare it with the value they began with before they touch the clip again.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/tintable.h"

namespace {

// Step times are summed in floats and may fall just short of a key moment. This slack lets an
// event or a clip's end count in the step it belongs to instead of one later.
constexpr float TOLERANCE_SECONDS = 1e-4f;

void Tint(Tintable& tinted, Animated property, float value, const AnimationKey& key) {
    switch (property) {
        case Animated::Red:
            tinted.color.r = value;
            break;
        case Animated::Green:
            tinted.color.g = value;
            break;
        case Animated::Blue:
            tinted.color.b = value;
            break;
        case Animated::Alpha:
            tinted.color.a = value;
            break;
        // Apply handles the other properties itself, so what is left here is the sprite.
        default:
            tinted.ShowSprite(key.sprite);
            break;
    }
}

// Needs at least one key. Enter ensures this by giving tracks without keys no target, which Pose
// then skips.
void Apply(const AnimationTrack& track, float time, SceneObject& target) {
    // Finds the first key later than `time`. Before the first key both ends are that key, so its
    // value holds; after the last key, the last value holds. With linear keys of 10 at 0 s and 20
    // at 1 s, a time of 0.25 gives 12.5.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &AnimationKey::time);
    const AnimationKey& held = next == track.keys.begin() ? *next : *(next - 1);
    float value = held.value;
    if (next != track.keys.end()) {
        const float share = Eased(next->ease, InverseLerp(held.time, next->time, time));
        value += (next->value - held.value) * share;
    }

    switch (track.property) {
        case Animated::X:
            target.SetLocalPosition({value, target.LocalPosition().y});
            break;
        case Animated::Y:
            target.SetLocalPosition({target.LocalPosition().x, value});
            break;
        case Animated::Angle:
            target.SetLocalAngle(value);
            break;
        case Animated::Scale:
            target.SetLocalScale(value);
            break;
        case Animated::ScaleX:
            target.SetLocalScale({value, target.LocalScale().y});
            break;
        case Animated::ScaleY:
            target.SetLocalScale({target.LocalScale().x, value});
            break;
        case Animated::Active:
            target.SetActive(held.value != 0);
            break;
        default:
            if (Tintable* tinted = target.Get<Tintable>()) {
                Tint(*tinted, track.property, value, held);
            }
            break;
    }
}

}  // namespace

// Gathers the parameters, all starting at 0. Their names are views into the graph's strings, which
// stay valid because the animator shares ownership of the graph.
Animator::Animator(std::shared_ptr<const AnimationGraph> sharedGraph)
    : graph(std::move(sharedGraph)) {
    for (const std::string& name : graph->parameters) {
        parameters.push_back({name});
    }
    for (const AnimationTransition& transition : graph->transitions) {
        for (const AnimationCondition& condition : transition.conditions) {
            if (!HasParameter(condition.parameter)) {
                parameters.push_back({condition.parameter});
            }
        }
    }
}

Animator::Animator(AnimationGraph ownGraph)
    : Animator(std::make_shared<const AnimationGraph>(std::move(ownGraph))) {}

// Naming the current state starts it again; an unknown name leaves everything as it was.
void Animator::Play(std::string_view state) {
    if (const AnimationClip* next = FindClip(state)) {
        Enter(next);
    }
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(graph->clips, name, &AnimationClip::name);
    return found == graph->clips.end() ? nullptr : &*found;
}

float Animator::NormalizedTime() const {
    if (!clip || clip->seconds <= 0) {
        return clip ? 1 : 0;
    }
    // One full pass and 1 second of a 2-second clip give 1.5.
    return static_cast<float>(passes) + clipTime / clip->seconds;
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::find(parameters, name, &Parameter::name) != parameters.end();
}

int Animator::GetInt(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::SetInt(std::string_view name, int value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found != parameters.end()) {
        found->value = value;
    }
}

// After a mere pause the clip is still set, so it goes on from where it stood.
void Animator::OnEnable() {
    // A component that was switched on just before this one may have chosen a state already.
    if (!clip && !graph->clips.empty()) {
        Enter(&graph->clips.front());
    }
}

void Animator::OnDisable() {
    // Disabling the component alone only pauses it.
    if (Object().IsActiveInHierarchy()) {
        return;
    }
    clip = nullptr;
    // Stops any loop still running below this call, which would otherwise go on to read the null
    // clip.
    ++entries;
    for (Parameter& parameter : parameters) {
        parameter.value = 0;
    }
}

void Animator::OnAnimate() {
    // Only transitions that need not wait for the end are tried here. If one is taken, the new
    // clip already advances in this same step.
    TakeTransition(false);
    if (!clip) {
        return;
    }
    // A clip that has ended keeps its last pose and raises no more events, but conditions may
    // still come true later, so the transitions are tried at each step.
    if (finished) {
        TakeTransition(true);
        return;
    }

    const unsigned entry = entries;
    const float reached = clipTime + (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    const bool atEnd = reached + TOLERANCE_SECONDS >= clip->seconds;
    // Stops exactly at the end, so the final pose is shown and the last events are raised before
    // the clip loops or gives way.
    clipTime = atEnd ? clip->seconds : reached;
    Pose(clipTime);
    // The order matters: a changed state must end the step before the clip is read again, and
    // events due at the end go out before a transition leaves.
    if (entry != entries || !RaiseEventsUpTo(clipTime) || !atEnd || TakeTransition(true)) {
        return;
    }
    if (!clip->loops) {
        finished = true;
        return;
    }
    ++passes;
    nextEvent = 0;
    // Carries the overshoot into the next pass: reaching 1.01 in a 1-second clip starts it at
    // 0.01. An end accepted early by the tolerance would give a negative rest, hence the max.
    clipTime = Repeat(std::max(reached - clip->seconds, 0.0f), clip->seconds);
}

// Looks the targets up once, in the order of the tracks, so that Pose can pair them by index.
// Objects that appear later under a path are not found until the state is entered again.
void Animator::Enter(const AnimationClip* next) {
    clip = next;
    clipTime = 0;
    passes = 0;
    nextEvent = 0;
    finished = false;
    ++entries;
    targets.clear();
    for (const AnimationTrack& track : clip->tracks) {
        targets.emplace_back(track.keys.empty() ? nullptr : Object().Find(track.path));
    }
    // Comes last because posing can run hooks that enter another state, whose fields must not be
    // overwritten afterwards.
    Pose(0);
}

void Animator::Pose(float time) {
    // Switching an object runs its hooks, which may change the state under this loop.
    const unsigned entry = entries;
    // The entry is compared before `targets` is read, as a new state will have refilled it for
    // other tracks.
    for (std::size_t i = 0; entry == entries && i < targets.size(); ++i) {
        if (SceneObject* target = targets[i].Get()) {
            Apply(clip->tracks[i], time, *target);
        }
    }
}

bool Animator::RaiseEventsUpTo(float time) {
    const unsigned entry = entries;
    const std::vector<AnimationEvent>& events = clip->events;
    while (entry == entries && nextEvent < events.size() &&
           events[nextEvent].time <= time + TOLERANCE_SECONDS) {
        // Moves on before delivery: a handler that enters a new state sets the index to 0, and
        // raising it afterwards would skip that state's first event.
        const AnimationEvent& event = events[nextEvent++];
        // Goes by index and asks for the size each time, since a handler may change the list. The
        // remaining components still get this event after a change of state; only later events are
        // dropped.
        for (std::size_t i = 0; i < Object().Components().size(); ++i) {
            Component& receiver = *Object().Components()[i];
            if (receiver.IsLive() && receiver.HasHadFirstFrame()) {
                Contained(event.name, &receiver, [&] { receiver.OnAnimationEvent(event); });
            }
        }
    }
    return entry == entries;
}

bool Animator::TakeTransition(bool atClipEnd) {
    if (!clip) {
        return false;
    }
    for (const AnimationTransition& transition : graph->transitions) {
        // With an empty `from`, a transition to the current state is ruled out, or it could
        // restart the clip at every step. One that names its own state in `from` may restart it.
        const bool leavesHere =
            transition.from.empty() ? transition.to != clip->name : transition.from == clip->name;
        const bool inTime = atClipEnd || !(transition.atClipEnd || transition.conditions.empty());
        const auto holds = [this](const AnimationCondition& each) { return Holds(each); };
        if (!leavesHere || !inTime || !std::ranges::all_of(transition.conditions, holds)) {
            continue;
        }
        const AnimationClip* next = FindClip(transition.to);
        // An unknown target leaves the triggers set and lets a later transition have its turn.
        if (!next) {
            continue;
        }
        // Done before entering, because the first pose may run hooks that set a trigger again, and
        // that one must last. Triggers of transitions not taken stay set.
        for (const AnimationCondition& condition : transition.conditions) {
            if (condition.test == AnimationCondition::Test::Triggered) {
                ResetTrigger(condition.parameter);
            }
        }
        Enter(next);
        return true;
    }
    return false;
}

bool Animator::Holds(const AnimationCondition& condition) const {
    const int value = GetInt(condition.parameter);
    switch (condition.test) {
        case AnimationCondition::Test::Equals:
            return value == condition.value;
        case AnimationCondition::Test::Differs:
            return value != condition.value;
        case AnimationCondition::Test::Greater:
            return value > condition.value;
        case AnimationCondition::Test::Less:
            return value < condition.value;
        case AnimationCondition::Test::Triggered:
            break;
    }
    return value != 0;
}
