#include "pvp/protocol/prop_translation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_value.h"

PropTable FromNet(const NetTable& table) {
    PropTable made;
    made.Reserve(table.Size());
    // The client's keys are already unique.
    for (const auto& [key, value] : table) {
        made.Append(key, FromNet(value));
    }
    return made;
}

PropValue FromNet(const NetValue& value) {
    switch (value.Kind()) {
        case NetKind::Byte:
            return PropValue::Byte(value.AsByte());
        case NetKind::Bool:
            return PropValue(value.AsBool());
        case NetKind::Int:
            return PropValue(value.AsInt());
        case NetKind::Float:
            return PropValue(value.AsFloat());
        case NetKind::String:
            return PropValue(value.AsString());
        case NetKind::Table:
            return PropValue(FromNet(value.AsTable()));
        default:
            return {};
    }
}

NetTable ToNet(const PropTable& table) {
    NetTable made;
    for (const auto& [key, value] : table) {
        made.Set(key, ToNet(value));
    }
    return made;
}

NetValue ToNet(const PropValue& value) {
    switch (value.Kind()) {
        case PropKind::Byte:
            return NetValue(*value.IfByte());
        case PropKind::Bool:
            return NetValue(*value.IfBool());
        case PropKind::Int:
            return NetValue(*value.IfInt());
        case PropKind::Float:
            return NetValue(*value.IfFloat());
        case PropKind::String:
            return NetValue(*value.IfString());
        case PropKind::Table:
            return NetValue(ToNet(*value.IfTable()));
        default:
            return {};
    }
}

namespace {

bool Holds(const PropTable& held, const NetTable& table);

// Whether the value already is the client's, kind and all; a float by its bits, so that -0 and 0
// (or two different NaNs) stay apart as a fresh translation keeps them.
bool Holds(const PropValue& held, const NetValue& value) {
    switch (value.Kind()) {
        case NetKind::Null:
            return held.IsNull();
        case NetKind::Byte:
            return held.IfByte() && *held.IfByte() == value.AsByte();
        case NetKind::Bool:
            return held.IfBool() && *held.IfBool() == value.AsBool();
        case NetKind::Int:
            return held.IfInt() && *held.IfInt() == value.AsInt();
        case NetKind::Float:
            return held.IfFloat() && std::bit_cast<std::uint32_t>(*held.IfFloat()) ==
                                         std::bit_cast<std::uint32_t>(value.AsFloat());
        case NetKind::String:
            return held.IfString() && *held.IfString() == value.AsString();
        case NetKind::Table:
            return held.IfTable() && Holds(*held.IfTable(), value.AsTable());
    }
    return false;
}

// Whether each entry of the client's table passes the test, which is given its place in the order.
template <class Test>
bool EachInPlace(const NetTable& table, Test test) {
    std::size_t index = 0;
    return std::ranges::all_of(table, [&](const auto& entry) { return test(index++, entry); });
}

bool SameKeys(const PropTable& held, const NetTable& table) {
    return held.Size() == table.Size() &&
           EachInPlace(table, [&](std::size_t index, const auto& entry) {
               return IsSameKey(held.KeyAt(index), entry.first);
           });
}

// For tables whose keys are known to be the same.
bool HoldsValues(const PropTable& held, const NetTable& table) {
    return EachInPlace(table, [&](std::size_t index, const auto& entry) {
        return Holds(held.ValueAt(index), entry.second);
    });
}

bool Holds(const PropTable& held, const NetTable& table) {
    return SameKeys(held, table) && HoldsValues(held, table);
}

// Where the first value that the client's table changes stands, or the size when none changes;
// nothing when the keys differ. One walk for both, since each update asks both.
std::optional<std::size_t> FirstChange(const PropTable& held, const NetTable& table) {
    std::optional<std::size_t> first;
    if (held.Size() != table.Size()) {
        return first;
    }
    std::size_t changed = held.Size();
    const bool same = EachInPlace(table, [&](std::size_t index, const auto& entry) {
        if (changed == held.Size() && !Holds(held.ValueAt(index), entry.second)) {
            changed = index;
        }
        return IsSameKey(held.KeyAt(index), entry.first);
    });
    if (same) {
        first = changed;
    }
    return first;
}

bool ReadValues(PropTable& into, const NetTable& table, std::vector<PropValue>* spares);

// An inner table may be held by whoever read it last, so a change goes into another table: the
// one that it replaced last time, once nobody holds that any more, or else a copy of the one
// held; either way only what differs is read in, cheaper than building it key by key. What it
// replaces becomes the spare.
void ReadChanged(PropValue& held, const NetTable& table, PropValue* spare) {
    PropTable* reused = spare ? spare->UnsharedTable() : nullptr;
    // A spare of other keys, left half read, is nobody's: it is replaced below.
    if (reused && reused->Size() == table.Size() && ReadValues(*reused, table, nullptr)) {
        std::swap(held, *spare);
        return;
    }
    PropTable changed = *held.IfTable();
    ReadValues(changed, table, nullptr);
    PropValue replaced = std::exchange(held, PropValue(std::move(changed)));
    if (spare) {
        *spare = std::move(replaced);
    }
}

// The same in one walk for a held table of plain values, when the spare has its keys: each value
// is compared with the held one and read into the spare, which takes the held table's place if
// any differed. False, with the spare left half read and nothing else changed, where it does not
// apply.
bool ReadThroughSpare(PropValue& held, const NetTable& table, PropValue* spare) {
    PropTable* reused = spare ? spare->UnsharedTable() : nullptr;
    const PropTable& was = *held.IfTable();
    if (!reused || reused->Size() != table.Size() || was.Size() != table.Size()) {
        return false;
    }
    bool changed = false;
    std::size_t index = 0;
    for (const auto& [key, value] : table) {
        if (value.Kind() == NetKind::Table || !IsSameKey(was.KeyAt(index), key) ||
            !IsSameKey(reused->KeyAt(index), key)) {
            return false;
        }
        changed = changed || !Holds(was.ValueAt(index), value);
        PropValue& into = reused->ValueAt(index);
        if (!Holds(into, value)) {
            into = FromNet(value);
        }
        ++index;
    }
    if (changed) {
        std::swap(held, *spare);
    }
    return true;
}

// Reads the values of a table of as many entries, checking its keys on the way: false at the
// first key that differs, with the entries before it read and the rest as they were, so that the
// caller builds the table afresh. `spares`, when given, holds a spare table for each place.
bool ReadValues(PropTable& into, const NetTable& table, std::vector<PropValue>* spares) {
    std::size_t index = 0;
    for (const auto& entry : table) {
        if (!IsSameKey(into.KeyAt(index), entry.first)) {
            return false;
        }
        PropValue& held = into.ValueAt(index);
        PropValue* spare = spares ? &(*spares)[index] : nullptr;
        ++index;
        const PropTable* inner = held.IfTable();
        if (inner && entry.second.Kind() == NetKind::Table) {
            const NetTable& read = entry.second.AsTable();
            if (ReadThroughSpare(held, read, spare)) {
                continue;
            }
            if (const std::optional<std::size_t> first = FirstChange(*inner, read)) {
                if (*first < inner->Size()) {
                    ReadChanged(held, read, spare);
                }
                continue;
            }
        }
        if (!Holds(held, entry.second)) {
            held = FromNet(entry.second);
        }
    }
    return true;
}

}  // namespace

void FromNetInto(PropTable& into, const NetTable& table, std::vector<PropValue>* spares) {
    if (spares) {
        spares->resize(into.Size());
    }
    // One walk reads the values and checks the keys; a record comes with the same keys each time.
    if (into.Size() == table.Size() && ReadValues(into, table, spares)) {
        return;
    }
    into = FromNet(table);
    if (spares) {
        spares->clear();
    }
}

namespace {

// The client's order of keys, a byte at a time as unsigned letters, compared in line: a record's
// keys are one or two letters, and the library's comparison is a call for each.
bool KeyBefore(std::string_view first, std::string_view second) {
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t index = 0; index < common; ++index) {
        const auto left = static_cast<unsigned char>(first[index]);
        const auto right = static_cast<unsigned char>(second[index]);
        if (left != right) {
            return left < right;
        }
    }
    return first.size() < second.size();
}

// A table of a record's size is sorted in `room`, with nothing built on the heap for it.
constexpr std::size_t SORTED_IN_ROOM = 32;
using SortRoom = std::array<const PropTable::Entry*, SORTED_IN_ROOM>;

std::span<const PropTable::Entry*> SortedEntries(const PropTable& table, SortRoom& room,
                                                 std::vector<const PropTable::Entry*>& more) {
    if (table.Size() > room.size()) {
        more.resize(table.Size());
    }
    const std::span<const PropTable::Entry*> sorted =
        more.empty() ? std::span(room.data(), table.Size()) : std::span(more);
    std::size_t index = 0;
    for (const PropTable::Entry& entry : table) {
        sorted[index++] = &entry;
    }
    const auto before = [](const PropTable::Entry* first, const PropTable::Entry* second) {
        return KeyBefore(first->first, second->first);
    };
    // A record is made in this order already.
    if (!std::ranges::is_sorted(sorted, before)) {
        std::ranges::sort(sorted, before);
    }
    return sorted;
}

// What the client would make of a table's nesting: whether it reads it at all, and whether the
// table and every table within it already stand in its order.
enum class Shape { InOrder, OutOfOrder, TooDeep };

// One walk for both, `table` lying at `depth`: a table too deep is refused whatever its order.
Shape ShapeOf(const PropTable& table, int depth) {
    if (depth >= NetTable::MOST_DEPTH) {
        return Shape::TooDeep;
    }
    Shape shape = Shape::InOrder;
    const std::string* previous = nullptr;
    for (const PropTable::Entry& entry : table) {
        if (previous && !KeyBefore(*previous, entry.first)) {
            shape = Shape::OutOfOrder;
        }
        previous = &entry.first;
        if (const PropTable* inner = entry.second.IfTable()) {
            const Shape innerShape = ShapeOf(*inner, depth + 1);
            if (innerShape == Shape::TooDeep) {
                return innerShape;
            }
            if (innerShape == Shape::OutOfOrder) {
                shape = innerShape;
            }
        }
    }
    return shape;
}

void WriteScalar(MsgpackWriter& writer, const PropValue& value) {
    switch (value.Kind()) {
        case PropKind::Byte:
            return writer.Byte(*value.IfByte());
        case PropKind::Bool:
            return writer.Bool(*value.IfBool());
        case PropKind::Int:
            return writer.Int32(*value.IfInt());
        case PropKind::Float:
            return writer.Float32(*value.IfFloat());
        case PropKind::String:
            return writer.String(*value.IfString());
        default:
            return writer.Nil();
    }
}

// Writes the table as the client writes its own: keys in their sorted order, each kind in its
// one form.
void WriteOrdered(MsgpackWriter& writer, const PropTable& table) {
    SortRoom room;
    std::vector<const PropTable::Entry*> more;
    const std::span<const PropTable::Entry*> sorted = SortedEntries(table, room, more);
    writer.Map(static_cast<std::uint32_t>(sorted.size()));
    for (const PropTable::Entry* entry : sorted) {
        writer.String(entry->first);
        if (const PropTable* inner = entry->second.IfTable()) {
            WriteOrdered(writer, *inner);
        } else {
            WriteScalar(writer, entry->second);
        }
    }
}

bool Order(const PropTable& table, PropTable& ordered, int depth);

// The value as the client gives it back, for an entry of a table at `depth`: an inner table that
// stands in order is shared, not copied. False for tables deeper than the client reads.
bool OrderValue(const PropValue& value, PropValue& into, int depth) {
    const PropTable* inner = value.IfTable();
    if (!inner) {
        into = value;
        return true;
    }
    switch (ShapeOf(*inner, depth + 1)) {
        case Shape::InOrder:
            into = value;
            return true;
        case Shape::OutOfOrder: {
            PropTable innerOrdered;
            if (!Order(*inner, innerOrdered, depth + 1)) {
                return false;
            }
            into = PropValue(std::move(innerOrdered));
            return true;
        }
        case Shape::TooDeep:
            break;
    }
    return false;
}

// Fills `ordered` with the table's entries in the client's order, which is what
// FromNet(ToNet(table)) gives, since each kind comes back from the client as it went. False for
// tables deeper than the client reads.
bool Order(const PropTable& table, PropTable& ordered, int depth) {
    if (depth >= NetTable::MOST_DEPTH) {
        return false;
    }
    SortRoom room;
    std::vector<const PropTable::Entry*> more;
    const std::span<const PropTable::Entry*> sorted = SortedEntries(table, room, more);
    ordered.Reserve(sorted.size());
    for (const PropTable::Entry* entry : sorted) {
        PropValue value;
        if (!OrderValue(entry->second, value, depth)) {
            return false;
        }
        ordered.Append(entry->first, std::move(value));
    }
    return true;
}

// Whether the two are one value, kind and all: a float by its bits, as the client writes it, and
// an inner table by its identity, as the one shared is the one that was ordered.
bool IsSameValue(const PropValue& held, const PropValue& value) {
    if (held.Kind() != value.Kind()) {
        return false;
    }
    switch (value.Kind()) {
        case PropKind::Null:
            return true;
        case PropKind::Byte:
            return *held.IfByte() == *value.IfByte();
        case PropKind::Bool:
            return *held.IfBool() == *value.IfBool();
        case PropKind::Int:
            return *held.IfInt() == *value.IfInt();
        case PropKind::Float:
            return std::bit_cast<std::uint32_t>(*held.IfFloat()) ==
                   std::bit_cast<std::uint32_t>(*value.IfFloat());
        case PropKind::String:
            return *held.IfString() == *value.IfString();
        case PropKind::Table:
            return held.IfTable() == value.IfTable();
    }
    return false;
}

// `into`, ordered from a table of the same keys at the same places, takes the values of `table`
// that differ: `table` then stands in the client's order as well, and an inner table that `into`
// still shares has not changed since it was ordered, as nothing changes a table that two hold.
// False where a key differs, before anything is written, or for a table too deep.
bool ReorderValues(const PropTable& table, PropTable& into) {
    if (into.Size() != table.Size() || into.Empty()) {
        return false;
    }
    for (std::size_t index = 0; index < table.Size(); ++index) {
        if (!IsSameKey(into.KeyAt(index), table.KeyAt(index))) {
            return false;
        }
    }
    for (std::size_t index = 0; index < table.Size(); ++index) {
        const PropValue& value = table.ValueAt(index);
        PropValue& held = into.ValueAt(index);
        if (!IsSameValue(held, value) && !OrderValue(value, held, 0)) {
            into.Clear();
            return false;
        }
    }
    return true;
}

}  // namespace

void WriteNet(MsgpackWriter& writer, const PropTable& table) {
    WriteOrdered(writer, table);
}

std::optional<PropTable> InNetOrder(const PropTable& table) {
    PropTable ordered;
    if (!Order(table, ordered, 0)) {
        return std::nullopt;
    }
    return ordered;
}

bool InNetOrderInto(const PropTable& table, PropTable& into) {
    if (ReorderValues(table, into)) {
        return true;
    }
    if (!into.Empty()) {
        into.Clear();
    }
    if (Order(table, into, 0)) {
        return true;
    }
    into.Clear();
    return false;
}

void SetInNetOrder(PropTable& table, std::string_view key, PropValue value) {
    for (std::size_t index = 0; index < table.Size(); ++index) {
        if (IsSameKey(table.KeyAt(index), key)) {
            PropValue& held = table.ValueAt(index);
            if (!IsSameValue(held, value)) {
                held = std::move(value);
            }
            return;
        }
    }
    const bool last = table.Empty() || KeyBefore(table.KeyAt(table.Size() - 1), key);
    table.Append(key, std::move(value));
    if (last) {
        return;
    }
    // A key first set takes its place once; the table is set again from then on.
    SortRoom room;
    std::vector<const PropTable::Entry*> more;
    PropTable ordered;
    ordered.Reserve(table.Size());
    for (const PropTable::Entry* entry : SortedEntries(table, room, more)) {
        ordered.Append(entry->first, entry->second);
    }
    table = std::move(ordered);
}
