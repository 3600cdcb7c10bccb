// The values that a match's players exchange: property tables and their entries, of the kinds
// that the match service carries unchanged (null, byte, bool, 32-bit int and float, text, table).
// The game's match code speaks only these; the adapter translates them to the client's own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class PropTable;

enum class PropKind : std::uint8_t { Null, Byte, Bool, Int, Float, String, Table };

class PropValue {
public:
    PropValue() = default;
    PropValue(bool value) : value(value) {}
    PropValue(std::int32_t value) : value(value) {}
    PropValue(float value) : value(value) {}
    PropValue(std::string value) : value(std::move(value)) {}
    PropValue(const char* value) : value(std::string(value)) {}
    PropValue(PropTable table);
    static PropValue Byte(std::uint8_t byte);

    PropKind Kind() const { return static_cast<PropKind>(value.index()); }
    bool IsNull() const { return Kind() == PropKind::Null; }

    /// Null unless the value is of that kind.
    const std::uint8_t* IfByte() const { return std::get_if<std::uint8_t>(&value); }
    const bool* IfBool() const { return std::get_if<bool>(&value); }
    const std::int32_t* IfInt() const { return std::get_if<std::int32_t>(&value); }
    const float* IfFloat() const { return std::get_if<float>(&value); }
    const std::string* IfString() const { return std::get_if<std::string>(&value); }
    const PropTable* IfTable() const;
    /// The table itself, shared: the same one for every copy of this value, and null unless the
    /// value is a table.
    std::shared_ptr<const PropTable> SharedTable() const;
    /// The table to change in place, when this value is the only one that holds it; null when
    /// another value shares it, or for another kind.
    PropTable* UnsharedTable();
    /// Holds the text, in the room of the text it held, if it held one.
    void SetText(std::string_view text);

    bool operator==(const PropValue& other) const;

private:
    std::variant<std::monostate, std::uint8_t, bool, std::int32_t, float, std::string,
                 std::shared_ptr<const PropTable>>
        value;
};

/// Whether two keys are the same. The keys are mostly one or two letters: compared in line, letter
/// by letter, a search of a record's keys calls the library's comparison for none of them.
inline bool IsSameKey(std::string_view held, std::string_view key) {
    if (held.size() != key.size()) {
        return false;
    }
    for (std::size_t index = 0; index < key.size(); ++index) {
        if (held[index] != key[index]) {
            return false;
        }
    }
    return true;
}

/// Keeps its keys in the order they were first set.
class PropTable {
public:
    using Entry = std::pair<std::string, PropValue>;

    const PropValue* Find(std::string_view key) const;
    /// The same, looking from the place `next` on and round to it; `next` becomes the place
    /// after the key found. Keys read in the order the table holds them are each found at once.
    const PropValue* FindFrom(std::string_view key, std::size_t& next) const;
    /// Replaces the value in place, or adds the key at the end.
    void Set(std::string_view key, PropValue value);
    /// Adds the key at the end without looking for it first: only for a key not yet held, as
    /// when copying a table whose keys are known to differ.
    void Append(std::string_view key, PropValue value);
    void Erase(std::string_view key);
    /// Room for that many entries in all.
    void Reserve(std::size_t count) { entries.reserve(count); }
    /// No entries, with the room they took kept.
    void Clear() { entries.clear(); }

    /// An integer property that is exactly 1; any other kind or value, or none, is 0.
    bool IsFlagSet(std::string_view key) const;

    std::size_t Size() const { return entries.size(); }
    /// The entry at that place in the order; its value may be replaced, its key not.
    const std::string& KeyAt(std::size_t index) const { return entries[index].first; }
    PropValue& ValueAt(std::size_t index) { return entries[index].second; }
    const PropValue& ValueAt(std::size_t index) const { return entries[index].second; }
    bool Empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const PropTable& other) const = default;

private:
    std::vector<Entry> entries;
};
