// Strict reading of numbers from text that came from outside. The whole text must be the number,
// and the number must fit the type.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}
