/*
 * Turns typed values into MessagePack and back, and keeps the sorted tables that hold them. Decode
 * builds fresh values through ReadValue, while DecodeInto first runs CheckValue over the whole
 * input and only then lets NetValueReader write into the caller's table, so refused bytes change
 * nothing. CheckValue and ReadValue therefore have to accept the same forms and the same depth.
 * Lookups are binary searches, so a table's entries must be in key order without duplicates:
 * Settle brings that about, and Set and Erase preserve it.
 */
#include "engine/net/net_value.h"

#include <algorithm>

#include "engine/net/msgpack_reader.h"
#include "engine/net/msgpack_writer.h"

namespace {

// The item's format, not the size of its number, decides the kind: 5 sent as uint8 becomes a Byte,
// 5 sent as int32 an Int, and 5 in any other integer form is refused.
constexpr std::uint8_t FORMAT_UINT8 = 0xcc;
constexpr std::uint8_t FORMAT_INT32 = 0xd2;
constexpr std::uint8_t FORMAT_FLOAT32 = 0xca;

// Tables may nest, but not without end: a peer's value deeper than this is refused.
constexpr int DEPTH_LIMIT = NetTable::MOST_DEPTH;
// Room made at once for a table's entries: a record's keys fit, and a peer's count beyond it is
// believed only as its entries come.
constexpr std::size_t ENTRIES_RESERVED = 64;

// Static, because AsTable hands out a reference that must outlive the call.
const NetTable& EmptyTable() {
    static const NetTable empty;
    return empty;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// Whether an item other than a map is one of the forms a value takes.
bool IsScalar(const MsgpackItem& item) {
    switch (item.kind) {
        case MsgpackKind::Nil:
        case MsgpackKind::Bool:
        case MsgpackKind::String:
            return true;
        case MsgpackKind::Int:
            return item.format == FORMAT_UINT8 || item.format == FORMAT_INT32;
        case MsgpackKind::Float:
            return item.format == FORMAT_FLOAT32;
        // Arrays and binaries end here, and so would a map, which both callers handle before
        // asking.
        default:
            return false;
    }
}

// The value of an item that IsScalar takes.
NetValue Scalar(const MsgpackItem& item) {
    switch (item.kind) {
        case MsgpackKind::Bool:
            return NetValue(item.boolean);
        case MsgpackKind::Int:
            if (item.format == FORMAT_UINT8) {
                return NetValue(static_cast<std::uint8_t>(item.integer));
            }
            return NetValue(static_cast<std::int32_t>(item.integer));
        case MsgpackKind::Float:
            return NetValue(static_cast<float>(item.real));
        case MsgpackKind::String:
            return NetValue(std::string(item.bytes));
        default:
            // After IsScalar only Nil is left for this case.
            return NetValue();
    }
}

// The depth counts the tables around the value. Decode starts at 0, so the sixteenth nested table
// is read at depth 15 and a seventeenth, at depth 16, is refused; a scalar at depth 16 is still
// read.
std::optional<NetValue> ReadValue(MsgpackReader& reader, int depth) {
    MsgpackItem item;
    if (!reader.Read(item)) {
        return std::nullopt;
    }
    if (item.kind != MsgpackKind::Map) {
        return IsScalar(item) ? std::optional(Scalar(item)) : std::nullopt;
    }
    if (depth >= DEPTH_LIMIT) {
        return std::nullopt;
    }
    NetTable::Entries entries;
    // A header that claims a million entries reserves room for 64, and the loop fails at the first
    // entry that is not there.
    entries.reserve(std::min<std::size_t>(item.count, ENTRIES_RESERVED));
    for (std::uint32_t i = 0; i < item.count; ++i) {
        MsgpackItem key;
        if (!reader.Read(key) || key.kind != MsgpackKind::String) {
            return std::nullopt;
        }
        std::optional<NetValue> value = ReadValue(reader, depth + 1);
        if (!value) {
            return std::nullopt;
        }
        // The key's bytes are used only after the value has been read, so they must stay valid
        // while the reader moves on.
        entries.emplace_back(std::string(key.bytes), std::move(*value));
    }
    return NetValue(NetTable::FromUnsorted(std::move(entries)));
}

// What ReadValue takes, passed over without building anything.
bool CheckValue(MsgpackReader& reader, int depth) {
    // This must take exactly what ReadValue takes: NetValueReader ignores the results of its own
    // reads on the strength of this check.
    MsgpackItem item;
    if (!reader.Read(item)) {
        return false;
    }
    if (item.kind != MsgpackKind::Map) {
        return IsScalar(item);
    }
    if (depth >= DEPTH_LIMIT) {
        return false;
    }
    for (std::uint32_t i = 0; i < item.count; ++i) {
        MsgpackItem key;
        if (!reader.Read(key) || key.kind != MsgpackKind::String ||
            !CheckValue(reader, depth + 1)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Kinds are not converted into each other: an Int holding 5 gives 0 here.
std::uint8_t NetValue::AsByte() const {
    const auto* value = std::get_if<std::uint8_t>(&held);
    return value ? *value : 0;
}

bool NetValue::AsBool() const {
    const auto* value = std::get_if<bool>(&held);
    return value && *value;
}

std::int32_t NetValue::AsInt() const {
    const auto* value = std::get_if<std::int32_t>(&held);
    return value ? *value : 0;
}

float NetValue::AsFloat() const {
    const auto* value = std::get_if<float>(&held);
    return value ? *value : 0.0f;
}

// The reference points into this value or to the shared empty text, so it must not be kept past a
// change of the value.
const std::string& NetValue::AsString() const {
    const auto* value = std::get_if<std::string>(&held);
    return value ? *value : EmptyText();
}

const NetTable& NetValue::AsTable() const {
    const auto* value = std::get_if<NetTable>(&held);
    return value ? *value : EmptyTable();
}

// The value stays of kind Table afterwards, with a moved-from table inside.
NetTable NetValue::TakeTable() && {
    auto* value = std::get_if<NetTable>(&held);
    return value ? std::move(*value) : NetTable();
}

namespace {

// Comparing with a string_view lets the lookups search without building a string for the key.
bool KeyBefore(const NetTable::Entry& entry, std::string_view key) {
    return entry.first < key;
}

}  // namespace

NetTable::NetTable(std::initializer_list<std::pair<const std::string, NetValue>> list)
    : entries(list.begin(), list.end()) {
    Settle(false);
}

NetTable NetTable::FromUnsorted(Entries entries) {
    NetTable table;
    table.entries = std::move(entries);
    table.Settle(true);
    return table;
}

void NetTable::Settle(bool laterStays) {
    // Equal neighbours count as out of order too, so a table that passes is both sorted and free
    // of duplicates.
    const auto notBefore = [](const Entry& left, const Entry& right) {
        return !(left.first < right.first);
    };
    // A sender that writes tables sorted, as ours do, costs one pass.
    if (std::ranges::adjacent_find(entries, notBefore) == entries.end()) {
        return;
    }
    // The sort must be stable: equal keys keep their order of arrival, and that order decides
    // which one is the first or the later.
    std::ranges::stable_sort(entries, {}, &Entry::first);
    // Kept marks the last entry that stays. The entries b=1, a=2, b=3 sort to a=2, b=1, b=3, and b
    // ends as 3 if the later stays, else as 1. An empty table has returned above, so begin is
    // valid here.
    auto kept = entries.begin();
    for (auto each = entries.begin() + 1; each != entries.end(); ++each) {
        if (each->first != kept->first) {
            ++kept;
            // Until the first duplicate both iterators meet here, and an entry must not be moved
            // onto itself.
            if (kept != each) {
                *kept = std::move(*each);
            }
        } else if (laterStays) {
            kept->second = std::move(each->second);
        }
    }
    entries.erase(kept + 1, entries.end());
}

bool operator==(const NetTable& left, const NetTable& right) {
    return left.entries == right.entries;
}

// The pointer leads into the table's own block, so a later Set or Erase can invalidate it.
const NetValue* NetTable::Find(std::string_view key) const {
    const auto found = std::lower_bound(entries.begin(), entries.end(), key, KeyBefore);
    return found == entries.end() || found->first != key ? nullptr : &found->second;
}

void NetTable::Set(std::string_view key, NetValue value) {
    // Tables are mostly built in key order.
    if (entries.empty() || entries.back().first < key) {
        entries.emplace_back(std::string(key), std::move(value));
        return;
    }
    const auto found = std::lower_bound(entries.begin(), entries.end(), key, KeyBefore);
    if (found != entries.end() && found->first == key) {
        found->second = std::move(value);
        return;
    }
    // Inserting at the lower bound keeps the order, at the price of moving the entries behind it.
    entries.emplace(found, std::string(key), std::move(value));
}

bool NetTable::Erase(std::string_view key) {
    const auto found = std::lower_bound(entries.begin(), entries.end(), key, KeyBefore);
    if (found == entries.end() || found->first != key) {
        return false;
    }
    entries.erase(found);
    return true;
}

// Entries go out in key order, which lets the receiving side skip the sort in Settle.
void WriteNetTable(MsgpackWriter& writer, const NetTable& table) {
    writer.Map(static_cast<std::uint32_t>(table.Size()));
    for (const auto& [key, each] : table) {
        writer.String(key);
        WriteNetValue(writer, each);
    }
}

void WriteNetValue(MsgpackWriter& writer, const NetValue& value) {
    switch (value.Kind()) {
        case NetKind::Null:
            writer.Nil();
            return;
        case NetKind::Byte:
            writer.Byte(value.AsByte());
            return;
        case NetKind::Bool:
            writer.Bool(value.AsBool());
            return;
        case NetKind::Int:
            writer.Int32(value.AsInt());
            return;
        case NetKind::Float:
            writer.Float32(value.AsFloat());
            return;
        case NetKind::String:
            writer.String(value.AsString());
            return;
        case NetKind::Table:
            WriteNetTable(writer, value.AsTable());
            return;
    }
}

// Leaves the reader just after the value, so more items may follow; Decode, by contrast, insists
// on the end.
std::optional<NetValue> ReadNetValue(MsgpackReader& reader) {
    return ReadValue(reader, 0);
}

std::string Encode(const NetValue& value) {
    MsgpackWriter writer;
    WriteNetValue(writer, value);
    return writer.Take();
}

std::string Encode(const NetTable& table) {
    MsgpackWriter writer;
    WriteNetTable(writer, table);
    return writer.Take();
}

// Reads bytes that CheckValue took into values that are already there, keeping what they hold.
struct NetValueReader {
    static void Into(MsgpackReader& reader, NetValue& into, int depth) {
        MsgpackItem item;
        reader.Read(item);
        if (item.kind == MsgpackKind::Map) {
            // A table already in place is kept, so that TableInto can reuse its entries.
            if (into.Kind() != NetKind::Table) {
                into = NetValue(NetTable());
            }
            TableInto(reader, item.count, std::get<NetTable>(into.held), depth + 1);
        } else if (auto* text = std::get_if<std::string>(&into.held);
                   text && item.kind == MsgpackKind::String) {
            text->assign(item.bytes);
        } else {
            into = Scalar(item);
        }
    }

    // The map's entries, after its header.
    static void TableInto(MsgpackReader& reader, std::uint32_t count, NetTable& table, int depth) {
        if (count == table.entries.size()) {
            // The same keys in the same order, as a sender that writes tables sorted sends them.
            MsgpackReader ahead = reader;
            // The copy moves ahead while the reader stays at the first entry. If a key differs,
            // the whole map is read again below, and values already overwritten do not matter
            // because the table is replaced.
            auto entry = table.entries.begin();
            bool same = true;
            for (std::uint32_t i = 0; i < count && same; ++i, ++entry) {
                MsgpackItem key;
                ahead.Read(key);
                same = entry->first == key.bytes;
                if (same) {
                    Into(ahead, entry->second, depth);
                }
            }
            if (same) {
                reader = ahead;
                return;
            }
        }
        NetTable::Entries fresh;
        // No cap is needed here, since CheckValue has already found this many entries in the
        // bytes.
        fresh.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            MsgpackItem key;
            reader.Read(key);
            // Depth is the one CheckValue used for these values, so the read succeeds and the test
            // only unwraps it.
            if (std::optional<NetValue> value = ReadValue(reader, depth)) {
                fresh.emplace_back(std::string(key.bytes), std::move(*value));
            }
        }
        table = NetTable::FromUnsorted(std::move(fresh));
    }
};

bool DecodeInto(std::string_view bytes, NetTable& table) {
    MsgpackReader check(bytes);
    MsgpackItem head;
    // CheckValue would also take a lone scalar, so the head is read separately to make sure of a
    // map.
    if (!MsgpackReader(bytes).Read(head) || head.kind != MsgpackKind::Map ||
        !CheckValue(check, 0) || !check.AtEnd()) {
        return false;
    }
    MsgpackReader reader(bytes);
    reader.Read(head);
    // The values of the outermost table lie at depth 1, as in CheckValue.
    NetValueReader::TableInto(reader, head.count, table, 1);
    return true;
}

std::optional<NetValue> Decode(std::string_view bytes) {
    MsgpackReader reader(bytes);
    std::optional<NetValue> value = ReadValue(reader, 0);
    if (!value || !reader.AtEnd()) {
        return std::nullopt;
    }
    return value;
}
