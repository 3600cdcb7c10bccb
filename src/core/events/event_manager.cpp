/*
 * Passes events from whoever raises them to the listeners kept under the same name. Subscribing
 * makes the manager and the name's entry when needed, whereas removing and raising only look them
 * up, so both do nothing for a name without an entry.
 */
#include "core/events/event_manager.h"

void EventManager::AddListener(EventName eventName, Referable& owner, Listener listener) {
    Instance().eventDictionary[eventName].Add(owner, std::move(listener));
}

void EventManager::RemoveListener(EventName eventName, Referable& owner) {
    if (OrvetEventObject* entry = EntryOf(eventName)) {
        entry->Remove(owner);
    }
}

void EventManager::TriggerEvent(EventName eventName, const std::any& param) {
    if (const OrvetEventObject* entry = EntryOf(eventName)) {
        entry->Raise(param);
    }
}

// Listeners leave while their scene is torn down, which must not make a new manager.
OrvetEventObject* EventManager::EntryOf(EventName eventName) {
    EventManager* manager = Existing();
    if (!manager) {
        return nullptr;
    }
    const auto entry = manager->eventDictionary.find(eventName);
    // Map nodes stay in place when others are added, so this address outlasts later subscriptions.
    return entry == manager->eventDictionary.end() ? nullptr : &entry->second;
}
