// Small operations on numbers, lists and maps. Random picks draw from the game's shared source, so
// one seed gives one run.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/random.h"

namespace ZelExtensionMethods {

/// Both ends included.
int GetRandomBetween(std::array<int, 2> range);
/// 0 unless there are exactly two entries.
float GetRandomWithin(std::span<const float> range);
/// The value, made larger or smaller by up to that fraction of itself.
int ApplyOffset(int value, float offset);
/// Which range holds `x`, given their ascending upper bounds from 0; -1 when none does.
int GetIndexInRangeArray(float x, std::span<const float> upperBounds);

/// Away from zero; zero itself counts as negative.
template <class Number>
Number PlusAbsolute(Number value, std::type_identity_t<Number> increment) {
    return value > 0 ? value + increment : value - increment;
}

inline bool IsInRange(float value, float min, float max) {
    return min <= value && value <= max;
}

template <class List, class T>
bool Contains(const List& list, const T& obj) {
    return std::find(std::begin(list), std::end(list), obj) != std::end(list);
}

template <class T, class Value>
bool In(const T& value, std::initializer_list<Value> values) {
    return Contains(values, value);
}

/// The list must not be empty.
template <class List>
decltype(auto) GetRandomELement(const List& list) {
    return list[Random::Int(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
        std::swap(list[Random::Int(0, left)], list[left - 1]);
    }
}

template <class Map>
void AddOrSet(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

/// Where both hold a key, the other's value wins.
template <class Map>
void Merge(Map& map, const Map& dic) {
    for (const auto& [key, value] : dic) {
        AddOrSet(map, key, value);
    }
}

/// The list with a section taken out and put in before the element at `insertionPoint`.
template <class T>
std::vector<T> MoveSection(const std::vector<T>& list, int insertionPoint, int startIndex,
                           int numElements) {
    const int count = static_cast<int>(list.size());
    const int first = std::clamp(startIndex, 0, count);
    const int last = std::clamp(startIndex + numElements, first, count);
    std::vector<T> moved;
    for (int at = 0; at <= count; ++at) {
        if (at == insertionPoint) {
            moved.insert(moved.end(), list.begin() + first, list.begin() + last);
        }
        if (at < count && (at < first || at >= last)) {
            moved.push_back(list[at]);
        }
    }
    return moved;
}

}  // namespace ZelExtensionMethods

namespace ListUtils {

/// Sorts, and keeps the first `max`.
template <class T>
void SortAndCut(std::vector<T>& list, std::size_t max) {
    std::stable_sort(list.begin(), list.end());
    list.erase(list.begin() + std::min(max, list.size()), list.end());
}

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

}  // namespace ListUtils
