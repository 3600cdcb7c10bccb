// Thousands of bullets do not fit the processor's cache. A loop over their components asks for the
// ones that it will need next, so that it does not wait for each in turn.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

/// Fetches a component some way past `index`, and the object of a nearer one. Nulls are skipped.
/// Always inlined, because GCC drops calls of a function that only prefetches.
template <class T>
[[gnu::always_inline]] inline void LookAhead(std::span<T* const> components, std::size_t index) {
    constexpr std::size_t DISTANCE = 8;
    constexpr std::size_t CACHE_LINE_BYTES = 64;
    if (index + 2 * DISTANCE >= components.size()) {
        return;
    }
    const T* far = components[index + 2 * DISTANCE];
    const T* near = components[index + DISTANCE];
    if (!far || !near) {
        return;
    }
    for (std::size_t offset = 0; offset < sizeof(T); offset += CACHE_LINE_BYTES) {
        __builtin_prefetch(reinterpret_cast<const char*>(far) + offset);
    }
    for (std::size_t offset = 0; offset < SceneObject::HOT_BYTES; offset += CACHE_LINE_BYTES) {
        __builtin_prefetch(reinterpret_cast<const char*>(&near->Object()) + offset);
    }
}

template <class T>
[[gnu::always_inline]] inline void LookAhead(const std::vector<T*>& components, std::size_t index) {
    LookAhead(std::span<T* const>(components), index);
}
