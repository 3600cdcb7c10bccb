/*
 * Keeps a shelf of reusable objects for each template name. `Take` prefers a ready object and
 * builds one only when none is fit, while `Despawn` switches an object off, stops its work and
 * lays it to rest on the shelf it came from. Resting objects become ready when the shelf is next
 * used in a later frame.
 */
#include "engine/scene/pool.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/scene/object_countdown.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"

namespace {

std::vector<Ref<Pool>> pools;

void CancelAllWork(SceneObject& object) {
    Tween::KillAll(object);
    for (const auto& component : object.Components()) {
        Scheduler::CancelEverything(*component);
    }
    for (SceneObject* child : object.Children()) {
        CancelAllWork(*child);
    }
}

}  // namespace

Pool& Pool::Named(std::string_view name) {
    for (const Ref<Pool>& pool : pools) {
        if (pool && pool->Object().name == name) {
            return *pool;
        }
    }
    // Absent references equal null, so this drops pools that have been destroyed.
    std::erase(pools, nullptr);
    return *pools.emplace_back(SceneObject::Create(name).Add<Pool>());
}

void Pool::Preload(std::string_view templateName, int count) {
    const int shelf = ShelfFor(templateName);
    // Counts objects ever built, not those at hand: asking for 10 after 6 were built makes 4 more.
    while (shelves[shelf].built < count) {
        SceneObject* object = Make(shelf);
        if (!object) {
            return;
        }
        object->inPool = true;
        shelves[shelf].ready.emplace_back(object);
    }
}

SceneObject* Pool::Spawn(std::string_view templateName, Vector2 position, float angle) {
    SceneObject* object = Take(templateName);
    if (object) {
        object->SetPosition(position);
        object->SetAngle(angle);
        object->SetActive(true);
    }
    return object;
}

SceneObject* Pool::Take(std::string_view templateName) {
    const int shelf = ShelfFor(templateName);
    shelves[shelf].WakeResting();
    std::vector<Ref<SceneObject>>& ready = shelves[shelf].ready;
    while (!ready.empty()) {
        SceneObject* object = ready.back().Get();
        ready.pop_back();
        // It may have gone down with a borrowed parent, or been switched on by hand.
        if (!object) {
            continue;
        }
        // Cleared even for an object found switched on. It leaves the shelf, and a later `Despawn`
        // can bring it back.
        object->inPool = false;
        if (!object->IsActiveSelf()) {
            ++object->spawnCount;
            return object;
        }
    }
    SceneObject* object = Make(shelf);
    if (object) {
        ++object->spawnCount;
    }
    return object;
}

void Pool::Despawn(SceneObject& object) {
    // Precedes the cancelling, so that work scheduled by an `OnDisable` is cancelled too.
    object.SetActive(false);
    CancelAllWork(object);
    if (!object.pool || std::exchange(object.inPool, true)) {
        return;
    }
    Shelf& shelf = object.pool->shelves[object.poolShelf];
    shelf.WakeResting();
    shelf.resting.emplace_back(object);
}

void Pool::DespawnAfter(SceneObject& object, float seconds) {
    // The countdown sits on the object itself, so an earlier `Despawn` cancels it and it cannot
    // cut short the object's next life.
    object.GetOrAdd<ObjectCountdown>().Schedule("Despawn", seconds, [&object] { Despawn(object); });
}

bool Pool::IsPooled(const SceneObject& object) {
    return static_cast<bool>(object.pool);
}

void Pool::Shelf::WakeResting() {
    // An object returned in frame 7 stays resting for a `Take` in frame 7 and is moved by one in
    // frame 8. `Despawn` calls this before adding, so `resting` never mixes frames.
    if (std::exchange(restingSince, Time::Frame()) != Time::Frame()) {
        ready.insert(ready.end(), resting.begin(), resting.end());
        resting.clear();
    }
}

// Gives an index, as a reference would dangle once `shelves` grows.
int Pool::ShelfFor(std::string_view templateName) {
    const auto found = std::ranges::find(shelves, templateName, &Shelf::templateName);
    const auto index = static_cast<int>(found - shelves.begin());
    if (found == shelves.end()) {
        shelves.push_back({std::string(templateName)});
    }
    return index;
}

SceneObject* Pool::Make(int shelf) {
    // A copy of the name, since a builder may use this pool and move the shelves.
    SceneObject* object = Templates::Build(std::string(shelves[shelf].templateName), &Object());
    if (object) {
        object->pool = this;
        object->poolShelf = shelf;
        ++shelves[shelf].built;
    }
    return object;
}
