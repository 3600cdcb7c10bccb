/*
 * Owns the scene's objects, keeps a list of live components for each phase, and works out from
 * flags which hooks are due. A change of activity is first marked down the tree, then `Refresh`
 * brings each component in line and `SetLive` enters it in the phase lists or takes it out.
 * Destruction goes in stages: doomed things wait for `RunDestruction`, farewell hooks run while
 * references still hold, `Retire` makes them absent, and `FreeDestroyed` releases the memory.
 * Hooks may call back into this code, so flags are set before a hook runs.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>

#include "engine/motion/tween.h"
#include "engine/scene/immortal.h"
#include "engine/scene/look_ahead.h"
#include "engine/scene/scheduler.h"

namespace {

struct PhaseList {
    /// In the order of enabling, with nulls where components have left.
    std::vector<Component*> members;
    /// How many of the members are nulls.
    std::size_t gaps = 0;
};

/// Closing the gaps writes to every component after the first of them, so it waits until they are
/// this share of the list; until then the phases pass over them.
constexpr std::size_t MEMBERS_A_GAP = 4;

struct Tables {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::array<PhaseList, PHASE_COUNT> phases;
    std::vector<Ref<Component>> awaitingFirstFrame;
    /// Objects whose activity has just changed; nested switches stack theirs on top.
    std::vector<SceneObject*> switched;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<SceneObject*> deadObjects;
    std::vector<Component*> deadComponents;
};

Immortal<Tables> tables;

struct PhaseHook {
    std::string_view name;
    void (Component::*call)();
};

constexpr std::array<PhaseHook, PHASE_COUNT> PHASE_HOOKS{{
    {"OnFrame", &Component::OnFrame},
    {"OnAnimate", &Component::OnAnimate},
    {"OnLateFrame", &Component::OnLateFrame},
}};

}  // namespace

SceneObject& Lifecycle::Top() {
    if (tables->objects.empty()) {
        // The root has no parent, and `MarkActivity` would therefore count it as inactive; its
        // flag is set by hand.
        Adopt(std::unique_ptr<SceneObject>(new SceneObject(""))).activeInHierarchy = true;
    }
    return *tables->objects.front();
}

SceneObject& Lifecycle::Adopt(std::unique_ptr<SceneObject> object) {
    object->ownerIndex = tables->objects.size();
    return *tables->objects.emplace_back(std::move(object));
}

int Lifecycle::ObjectCount() {
    // Makes sure that the root exists, since it is subtracted below: 10 owned objects with 2 dead
    // give 7, but an empty table would give -1.
    Top();
    return static_cast<int>(tables->objects.size() - tables->deadObjects.size()) - 1;
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    RefreshActivity(std::array{&object});
}

void Lifecycle::RefreshActivity(std::span<SceneObject* const> objects) {
    std::vector<SceneObject*>& switched = tables->switched;
    const std::size_t first = switched.size();
    for (SceneObject* object : objects) {
        MarkActivity(*object);
    }
    // Fixes the range before any hook runs. A nested call works above `last` and shrinks the list
    // back to where it began, so entries from `first` to `last` stay put.
    const std::size_t last = switched.size();
    for (std::size_t i = first; i < last; ++i) {
        const SceneObject& object = *switched[i];
        // By index: a hook may add components.
        for (std::size_t k = 0; k < object.components.size(); ++k) {
            Refresh(*object.components[k]);
        }
    }
    switched.resize(first);
}

void Lifecycle::MarkActivity(SceneObject& object) {
    const bool active =
        object.activeSelf && !object.dying && object.parent && object.parent->activeInHierarchy;
    // Descendants depend on this flag alone, so when it stays the same the whole branch below can
    // be skipped.
    if (active == object.activeInHierarchy) {
        return;
    }
    object.activeInHierarchy = active;
    tables->switched.push_back(&object);
    // Sequences end here, before any `OnDisable` runs. Disabling only a component does not come
    // this way and leaves its sequences running.
    if (!active) {
        for (const auto& component : object.components) {
            component->StopAllSequences();
        }
    }
    for (SceneObject* child : object.children) {
        MarkActivity(*child);
    }
}

void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = *component.object;
    if (object.activeInHierarchy && !component.created && !component.dying) {
        // Set before the call, so that a `Refresh` from inside `OnCreate` cannot create the
        // component twice.
        component.created = true;
        Contained("OnCreate", &component, [&] { component.OnCreate(); });
    }
    // Worked out after `OnCreate`, which may have disabled the component; in that case neither
    // `OnEnable` nor `OnDisable` follows.
    const bool live = object.activeInHierarchy && component.enabled && !component.dying;
    if (live == component.live) {
        return;
    }
    // Comes before the hooks, so that an `OnEnable` which disables its own component finds it live
    // and gets a proper `OnDisable`.
    SetLive(component, live);
    if (live) {
        Contained("OnEnable", &component, [&] { component.OnEnable(); });
    } else {
        Contained("OnDisable", &component, [&] { component.OnDisable(); });
    }
}

void Lifecycle::SetLive(Component& component, bool live) {
    component.live = live;
    // The pending flag keeps a component that is switched off and on again before the pass from
    // queueing twice.
    if (live && !component.started && !component.firstFramePending) {
        component.firstFramePending = true;
        tables->awaitingFirstFrame.emplace_back(component);
    }
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
        // Bit n stands for phase n: a value of 5 joins phases 0 and 2, `Frame` and `Late`.
        if (!(component.phases >> phase & 1)) {
            continue;
        }
        PhaseList& list = tables->phases[phase];
        if (live) {
            component.phaseIndex[phase] = static_cast<int>(list.members.size());
            list.members.push_back(&component);
        } else {
            // Leaves a null instead of erasing, because a phase may be walking this list and other
            // members' `phaseIndex` must stay valid.
            list.members[component.phaseIndex[phase]] = nullptr;
            ++list.gaps;
        }
    }
}

void Lifecycle::RunFirstFrames() {
    std::vector<Ref<Component>>& waiting = tables->awaitingFirstFrame;
    // By index: what these hooks enable joins the same pass.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        if (!component) {
            continue;
        }
        component->firstFramePending = false;
        // One that is off by now loses its place, but `SetLive` queues it again when it next goes
        // live.
        if (component->live) {
            component->started = true;
            Contained("OnFirstFrame", component, [&] { component->OnFirstFrame(); });
        }
    }
    waiting.clear();
}

void Lifecycle::RunPhase(Phase phase) {
    Compact(phase);
    const PhaseHook& hook = PHASE_HOOKS[static_cast<int>(phase)];
    const std::vector<Component*>& members = tables->phases[static_cast<int>(phase)].members;
    // What is enabled during the phase waits for the next step.
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count; ++i) {
        LookAhead(members, i);
        Component* component = members[i];
        // A component that went live after the last `RunFirstFrames` is in the list but not
        // started, and is passed over.
        if (component && component->started) {
            Contained(hook.name, component, [&] { (component->*hook.call)(); });
        }
    }
}

void Lifecycle::Compact(Phase phase) {
    PhaseList& list = tables->phases[static_cast<int>(phase)];
    // With 100 members, 24 gaps are left alone (96 < 100) and 25 are closed.
    if (list.gaps * MEMBERS_A_GAP < list.members.size() || list.gaps == 0) {
        return;
    }
    list.gaps = 0;
    const auto firstGap = std::ranges::find(list.members, nullptr);
    const auto from = static_cast<std::size_t>(firstGap - list.members.begin());
    // `std::remove` keeps the order of enabling. Members before the first gap do not move, so only
    // later ones need a new index.
    list.members.erase(std::remove(firstGap, list.members.end(), nullptr), list.members.end());
    for (std::size_t i = from; i < list.members.size(); ++i) {
        list.members[i]->phaseIndex[static_cast<int>(phase)] = static_cast<int>(i);
    }
}

void Lifecycle::DestroyLater(SceneObject& object) {
    tables->doomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component) {
    tables->doomedComponents.emplace_back(component);
}

void Lifecycle::DestroyNow(std::span<SceneObject* const> objects) {
    for (SceneObject* object : objects) {
        // All are marked before the refresh, so no hook sees one of the batch as still active.
        object->dying = true;
    }
    RefreshActivity(objects);
    for (SceneObject* object : objects) {
        FarewellAll(*object);
    }
    for (SceneObject* object : objects) {
        // An object may already have been retired along with an ancestor in the same batch.
        if (!object->IsDestroyed()) {
            std::erase(object->parent->children, object);
            Retire(*object);
            object->parent = nullptr;
        }
    }
}

void Lifecycle::Farewell(Component& component) {
    if (std::exchange(component.dying, true)) {
        return;
    }
    // With `dying` set this can only switch the component off, which puts a due `OnDisable` ahead
    // of `OnDestroy`. After `RefreshActivity` has switched the object off there is nothing left to
    // do here.
    Refresh(component);
    if (component.created) {
        Contained("OnDestroy", &component, [&] { component.OnDestroy(); });
    }
}

void Lifecycle::FarewellAll(SceneObject& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Farewell(*object.components[i]);
    }
    // A copy, since these hooks may rearrange the children.
    for (SceneObject* child : std::vector(object.children)) {
        if (child->parent == &object) {
            FarewellAll(*child);
        }
    }
}

void Lifecycle::Retire(SceneObject& object) {
    object.dying = true;
    Tween::KillAll(object);
    for (const auto& component : object.components) {
        Scheduler::CancelEverything(*component);
        // The component stays in its object's list until `FreeDestroyed`; one that expired earlier
        // on its own is unaffected by a second call.
        component->Expire();
    }
    for (SceneObject* child : object.children) {
        Retire(*child);
    }
    object.Expire();
    tables->deadObjects.push_back(&object);
}

void Lifecycle::RunDestruction() {
    // Farewell hooks may doom more, so this repeats until both lists are empty. Each list is taken
    // out whole, which lets new requests gather without disturbing the loop.
    while (!tables->doomedComponents.empty() || !tables->doomedObjects.empty()) {
        for (const Ref<Component>& doomed : std::exchange(tables->doomedComponents, {})) {
            // Something doomed twice reads as absent the second time.
            if (Component* component = doomed.Get()) {
                Farewell(*component);
                Scheduler::CancelEverything(*component);
                component->Expire();
                tables->deadComponents.push_back(component);
            }
        }
        for (const Ref<SceneObject>& doomed : std::exchange(tables->doomedObjects, {})) {
            if (doomed) {
                doomed->DestroyNow();
            }
        }
    }
}

void Lifecycle::FreeDestroyed() {
    // Components go first, while the objects that hold them still exist.
    for (Component* dead : std::exchange(tables->deadComponents, {})) {
        dead->object->drawModifiers -= dead->drawModifier != nullptr;
        std::erase_if(dead->object->components,
                      [dead](const auto& component) { return component.get() == dead; });
    }
    auto& objects = tables->objects;
    for (SceneObject* dead : std::exchange(tables->deadObjects, {})) {
        // The last object fills the hole, so nothing else shifts: freeing index 2 of 6 moves the
        // object at 5 to 2. Its index must be written before the swap, while it is still at the
        // back.
        objects.back()->ownerIndex = dead->ownerIndex;
        std::swap(objects[dead->ownerIndex], objects.back());
        objects.pop_back();
    }
}
