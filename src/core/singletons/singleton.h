// The bases of components that the rest of the game reaches through their class:
//
//     class Score final : public Singleton<Score> { ... };
//     Score::Instance().AddPoint(10);           // found in the scene, or made
//     if (Score* score = Score::Existing()) {}  // found in the scene, or null
//
// They differ in whether a switched-off instance counts and in how long a made one lives. Use
// `Existing` in `OnDisable` and `OnDestroy`, where making an object is never what is wanted.
#pragma once

#include <typeinfo>

#include "engine/scene/scenes.h"

struct SingletonRules {
    /// A remembered instance whose object was switched off no longer counts.
    bool mustBeActive = false;
    /// A made object is named "[Type]" rather than "(singleton)Type".
    bool bracketName = false;
    /// A made object survives scene loads. One that was found keeps its scene's lifetime.
    bool survives = false;
};

SceneObject& MakeSingletonObject(const std::type_info& type, SingletonRules rules);

template <class T, SingletonRules RULES>
class SingletonBase : public Component {
public:
    static T& Instance() {
        if (T* existing = Existing()) {
            return *existing;
        }
        T& made = MakeSingletonObject(typeid(T), RULES).template Add<T>();
        current = made;
        return made;
    }

    /// Walks the whole scene when there is none, so keep it out of per-bullet code.
    static T* Existing() {
        T* known = current.Get();
        if (known && (!RULES.mustBeActive || known->Object().IsActiveInHierarchy())) {
            return known;
        }
        current = Scenes::FindFirst<T>();
        return current.Get();
    }

private:
    static inline Ref<T> current;
};

/// Lives for its scene. One that is switched off is replaced.
template <class T>
using Singleton = SingletonBase<T, SingletonRules{.mustBeActive = true}>;

/// Lives for its scene, and stays the instance while it is switched off.
template <class T>
using SingletonGame = SingletonBase<T, SingletonRules{}>;

/// Lives for the whole run, provided that no scene places one.
template <class T>
using TSingleton = SingletonBase<T, SingletonRules{.bracketName = true, .survives = true}>;

/// The same, for the components of a multiplayer match.
template <class T>
using PvPSington = TSingleton<T>;

namespace ZembraAPI {

/// Lives for its scene and tolerates no second instance. An override of `OnCreate` calls this one.
template <class T>
class Singleton : public SingletonBase<T, SingletonRules{.bracketName = true}> {
public:
    void OnCreate() override {
        if (&this->Instance() != this) {
            this->Object().Destroy();
        }
    }
};

}  // namespace ZembraAPI
