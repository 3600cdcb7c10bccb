// What an animator plays: clips of keyed properties and events, and the graph of states that
// says which clip follows which. All of it is plain data, shared between animators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/motion/ease.h"

/// Delivered to the live components on the animator's object. Its one argument is a text (which
/// may be the path of an object) or a number.
struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string text;
    float number = 0;
};

/// The transform properties are local. Colour and sprite go to the object's first `Tintable`.
enum class Animated : std::uint8_t {
    X,
    Y,
    Angle,
    Scale,
    ScaleX,
    ScaleY,
    Red,
    Green,
    Blue,
    Alpha,
    /// Holds each key's value until the next; not 0 is on.
    Active,
    /// Holds each key's sprite until the next.
    Sprite,
};

struct AnimationKey {
    float time = 0;
    float value = 0;
    /// Shapes the way from the previous key to this one.
    Ease ease = Ease::InOutSine;
    std::string sprite;
};

struct AnimationTrack {
    /// From the animator's object, such as "body/gun"; empty for that object itself.
    std::string path;
    Animated property = Animated::X;
    /// In order of time.
    std::vector<AnimationKey> keys;
};

/// A state of the graph, known by its clip's name.
struct AnimationClip {
    std::string name;
    float seconds = 0;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
};

struct AnimationCondition {
    enum class Test : std::uint8_t { Equals, Differs, Greater, Less, Triggered };

    std::string parameter;
    Test test = Test::Equals;
    /// Bools are 0 and 1.
    int value = 1;
};

struct AnimationTransition {
    /// Empty means any state but `to` itself.
    std::string from;
    std::string to;
    /// All must hold.
    std::vector<AnimationCondition> conditions;
    /// Waits for the end of the clip, or of a pass of a looping one. One without conditions
    /// always waits.
    bool atClipEnd = false;
};

struct AnimationGraph {
    /// The first one plays whenever the animator is switched on.
    std::vector<AnimationClip> clips;
    /// The first that holds is taken.
    std::vector<AnimationTransition> transitions;
    /// Parameters beyond those that the conditions name.
    std::vector<std::string> parameters;
};
