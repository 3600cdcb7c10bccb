// A value that keeps its kind across the wire: what one player's game sets as a byte arrives at
// another's as a byte, not as some integer. Tables nest and keep their keys in order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class NetValue;

// String keys to values, in key order, held in one block: a record is read and walked far more
// often than a key is added to it.
class NetTable {
public:
    using Entry = std::pair<std::string, NetValue>;
    using Entries = std::vector<Entry>;
    // How many tables, one within the next, a table's bytes may hold, itself the first; deeper
    // ones are not read.
    static constexpr int MOST_DEPTH = 16;

    NetTable() = default;
    // Of two entries with one key the first stays.
    NetTable(std::initializer_list<std::pair<const std::string, NetValue>> list);
    // Entries in any order, as a peer may send them, sorted once rather than each put in its
    // place: of two with one key the later stays, as Set leaves it.
    static NetTable FromUnsorted(Entries entries);

    // Null when the key is absent.
    const NetValue* Find(std::string_view key) const;
    void Set(std::string_view key, NetValue value);
    bool Erase(std::string_view key);

    bool Empty() const { return entries.empty(); }
    std::size_t Size() const { return entries.size(); }
    Entries::const_iterator begin() const { return entries.begin(); }
    Entries::const_iterator end() const { return entries.end(); }

    friend bool operator==(const NetTable& left, const NetTable& right);

private:
    friend struct NetValueReader;

    // Sorts and drops all but one entry of each key, the last or the first.
    void Settle(bool laterStays);

    Entries entries;
};

enum class NetKind { Null, Byte, Bool, Int, Float, String, Table };

class NetValue {
public:
    NetValue() = default;
    NetValue(std::nullptr_t) {}
    NetValue(std::uint8_t value) : held(std::in_place_type<std::uint8_t>, value) {}
    NetValue(bool value) : held(std::in_place_type<bool>, value) {}
    NetValue(std::int32_t value) : held(std::in_place_type<std::int32_t>, value) {}
    NetValue(float value) : held(std::in_place_type<float>, value) {}
    NetValue(std::string value) : held(std::in_place_type<std::string>, std::move(value)) {}
    NetValue(std::string_view value) : NetValue(std::string(value)) {}
    NetValue(const char* value) : NetValue(std::string(value)) {}
    NetValue(NetTable value) : held(std::in_place_type<NetTable>, std::move(value)) {}

    NetKind Kind() const { return static_cast<NetKind>(held.index()); }
    bool IsNull() const { return Kind() == NetKind::Null; }

    // Each gives the kind's empty value (0, false, "", an empty table) for a value of another kind,
    // so that a peer's wrong kind can never crash the reader; check Kind() where it matters.
    std::uint8_t AsByte() const;
    bool AsBool() const;
    std::int32_t AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const NetTable& AsTable() const;
    // The table itself, moved out rather than copied; an empty table for another kind.
    NetTable TakeTable() &&;

    friend bool operator==(const NetValue& left, const NetValue& right) = default;

private:
    friend struct NetValueReader;

    // In the order of NetKind, so that the held alternative is the kind; the string and the
    // table share their room.
    using Held = std::variant<std::monostate, std::uint8_t, bool, std::int32_t, float, std::string,
                              NetTable>;
    static_assert(std::variant_size_v<Held> == static_cast<std::size_t>(NetKind::Table) + 1);
    static_assert(
        std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(NetKind::Byte), Held>,
                       std::uint8_t>);
    Held held;
};

// One MessagePack item: nil, true/false, a byte as uint8, an int as int32, a float as float32, a
// string, or a map of string keys to values.
std::string Encode(const NetValue& value);
// The same for a table, without wrapping a copy of it in a value first.
std::string Encode(const NetTable& table);

// Nothing unless the bytes are exactly one value of those forms, no deeper than the limit.
std::optional<NetValue> Decode(std::string_view bytes);
// The same for bytes that must be one table, read into the table in place of what it held: a
// table that comes again with the same keys keeps its entries and their room. False, and the
// table as it was, unless the bytes are such a table.
bool DecodeInto(std::string_view bytes, NetTable& table);

class MsgpackWriter;
class MsgpackReader;
void WriteNetValue(MsgpackWriter& writer, const NetValue& value);
void WriteNetTable(MsgpackWriter& writer, const NetTable& table);
std::optional<NetValue> ReadNetValue(MsgpackReader& reader);
