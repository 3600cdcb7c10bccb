/*
 * Gives each referable a slot, and raises the slot's generation on expiry so that old references
 * no longer match once it is reused.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

Referable::Referable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back({nullptr, 1});
    }
    slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot].target = this;
    generation = slots[slot].generation;
}

Referable::~Referable() {
    Expire();
}

void Referable::Expire() {
    // The destructor expires again after `Retire`; without this check the slot would be freed
    // twice.
    if (IsDestroyed()) {
        return;
    }
    slots[slot] = {nullptr, generation + 1};
    freeSlots.push_back(slot);
}

void Referable::ThrowAbsent() {
    throw std::logic_error("followed an absent reference");
}
