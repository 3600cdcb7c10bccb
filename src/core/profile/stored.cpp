/*
 * Builds the full key name anew for each call and passes it to `Store`; a handle holds no value
 * itself, so all copies of it see the same data. Numbers, flags and texts go in directly, while
 * dates and codes are turned into text and decoded again on reading.
 */
#include "core/profile/stored.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/numbers.h"
#include "engine/store/store.h"

namespace {

// Saved profiles depend on both values.
constexpr int CODE_MULTIPLIER = 8;
constexpr int CODE_MARKER = 5;

}  // namespace

std::string StoredKey::Name() const {
    return std::string(stem).append(suffix.data());
}

bool StoredKey::Exists() const {
    return Store::Has(Name());
}

void StoredKey::Delete() const {
    Store::Delete(Name());
}

void StoredKey::Append(std::string_view text) {
    const std::size_t used = std::string_view(suffix.data()).size();
    // `Name` reads the array as a zero-ended string, so one zero must remain: 47 characters fit
    // and a 48th throws. Cutting the name short instead could make it another entry's key.
    if (used + text.size() >= suffix.size()) {
        throw std::length_error(fmt::format("The key {}{} is too long", Name(), text));
    }
    text.copy(suffix.data() + used, text.size());
}

void StoredKey::Append(int number) {
    Append(std::to_string(number));
}

int StoredInt::GetOr(int fallback) const {
    return Store::GetInt(Name(), fallback);
}

void StoredInt::Set(int value) const {
    Store::SetInt(Name(), value);
}

int StoredInt::Add(int amount) const {
    const int sum = SaturatingAdd(Get(), amount);
    Set(sum);
    return sum;
}

void StoredInt::RaiseTo(int value) const {
    if (value > Get()) {
        Set(value);
    }
}

bool StoredFlag::GetOr(bool fallback) const {
    return Store::GetInt(Name(), fallback ? 1 : 0) != 0;
}

void StoredFlag::Set(bool value) const {
    Store::SetInt(Name(), value ? 1 : 0);
}

float StoredFloat::GetOr(float fallback) const {
    return Store::GetFloat(Name(), fallback);
}

void StoredFloat::Set(float value) const {
    Store::SetFloat(Name(), value);
}

std::string StoredText::GetOr(std::string_view fallback) const {
    return Store::GetString(Name(), fallback);
}

void StoredText::Set(std::string_view value) const {
    Store::SetString(Name(), value);
}

DateTime StoredDate::GetOr(DateTime fallback) const {
    const std::optional<DateTime> date = DateTime::ParseBinary(Store::GetString(Name(), ""));
    return date && date->ToBinary() != 0 ? *date : fallback;
}

void StoredDate::Set(DateTime value) const {
    Store::SetString(Name(), value.ToBinaryText());
}

int StoredCode::Get() const {
    const std::string digits = Store::GetString(Name(), "");
    const char* end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, bits, 2);
    // Thirty-two digits that begin with 1 turn negative here, so the marker test below rejects
    // them together with codes under 5.
    const int code = static_cast<std::int32_t>(bits);
    if (error != std::errc() || stop != end || code < CODE_MARKER) {
        return 0;
    }
    return (code - CODE_MARKER) / CODE_MULTIPLIER;
}

void StoredCode::Set(int value) const {
    // Clamping first keeps the product and the marker within an int: at the top, 268435455 * 8 + 5
    // = 2147483645.
    const int fitting = std::clamp(value, INT_MIN / CODE_MULTIPLIER, INT_MAX / CODE_MULTIPLIER);
    // 3 becomes 29, stored as "11101", and `Get` answers (29 - 5) / 8 = 3. A negative count is
    // stored as its 32 two's complement digits.
    const auto bits = static_cast<std::uint32_t>(fitting * CODE_MULTIPLIER + CODE_MARKER);
    Store::SetString(Name(), fmt::format("{:b}", bits));
}

void StoredCode::Add(int amount) const {
    // Starts from what `Get` answers, so a malformed or negative entry counts as 0 before the
    // amount is added.
    Set(SaturatingAdd(Get(), amount));
}
