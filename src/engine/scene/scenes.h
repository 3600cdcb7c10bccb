// The scene that is running, searches through it, and the way to the next one. A scene is a builder
// function registered by name; names ignore case.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// Adds the scene's objects as children of `scene`, which is off meanwhile. Afterwards they become
/// top-level objects and are switched on together, so each creation hook can find all the others;
/// the hooks run in the order in which the objects were added.
using SceneBuilder = std::function<void(SceneObject& scene)>;

class Scenes {
public:
    static void Register(std::string_view name, SceneBuilder builder);
    static bool Exists(std::string_view name);
    /// In the order of registration.
    static std::vector<std::string> Names();

    /// Swaps at the end of the step, never inside the call; the last request of a step wins.
    /// An unknown name is logged and ignored.
    static void Load(std::string_view name);
    static bool IsLoadPending();
    /// As registered; empty before the first load.
    static const std::string& CurrentName();
    /// How many scenes have been loaded so far.
    static int LoadCount();
    /// True while a scene's objects are being destroyed by a swap or by quitting.
    static bool IsTearingDown();

    /// The nameless parent of all top-level objects: the place to start a walk of the whole scene.
    static SceneObject& Top();

    template <class T>
    static T* FindFirst(Search search = Search::ActiveOnly) {
        return Top().GetInChildren<T>(search);
    }
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        return Top().GetAllInChildren<T>(search);
    }
    /// The first object with that name, anywhere; "a/b" is a child b of such an a.
    static SceneObject* Find(std::string_view path, Search search = Search::ActiveOnly);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    /// Active or not.
    static int ObjectCount();

private:
    friend class Engine;

    static void SwapIfAsked();
    static void TearDown(bool survivorsToo);
};
