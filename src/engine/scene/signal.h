// Callbacks that are safe to keep. Each is bound to an owner and falls silent once that owner is
// destroyed, so it may capture `this` freely.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/fault.h"
#include "engine/scene/ref.h"

using Action = std::function<void()>;

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto BoundTo(Referable& owner, Callback callback) {
    return [alive = Ref<Referable>(owner), callback = std::move(callback)](auto&&... arguments) {
        if (alive) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

/// A list of listeners, told in the order in which they were added.
template <class... Arguments>
class Signal {
public:
    void Add(Referable& owner, std::function<void(Arguments...)> callback) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({owner, std::move(callback)});
    }
    template <class Owner, class Base>
    void Add(Owner& owner, void (Base::*method)(Arguments...)) {
        Add(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    void Remove(Referable& owner) {
        std::erase_if(listeners, [&](const Listener& each) { return each.owner.Get() == &owner; });
    }
    void Clear() { listeners.clear(); }
    bool IsEmpty() const { return listeners.empty(); }

    /// Listeners added or removed meanwhile count from the next time.
    void Raise(Arguments... arguments) const {
        for (const Listener& listener : std::vector<Listener>(listeners)) {
            if (Referable* owner = listener.owner.Get()) {
                Contained("listener", owner, [&] { listener.callback(arguments...); });
            }
        }
    }

private:
    struct Listener {
        Ref<Referable> owner;
        std::function<void(Arguments...)> callback;
    };

    std::vector<Listener> listeners;
};
