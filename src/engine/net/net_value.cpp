#include "engine/net/net_value.h"

#include <algorithm>

#include "engine/net/msgpack_reader.h"
#include "engine/net/msgpack_writer.h"

namespace {

constexpr std::uint8_t FORMAT_UINT8 = 0xcc;
constexpr std::uint8_t FORMAT_INT32 = 0xd2;
constexpr std::uint8_t FORMAT_FLOAT32 = 0xca;

// Tables may nest, but not without end: a peer's value deeper than this is refused.
constexpr int DEPTH_LIMIT = NetTable::MOST_DEPTH;
// Room made at once for a table's entries: a record's keys fit, and a peer's count beyond it is
// believed only as its entries come.
constexpr std::size_t ENTRIES_RESERVED = 64;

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
            return NetValue();
    }
}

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
        entries.emplace_back(std::string(key.bytes), std::move(*value));
    }
    return NetValue(NetTable::FromUnsorted(std::move(entries)));
}

// What ReadValue takes, passed over without building anything.
bool CheckValue(MsgpackReader& reader, int depth) {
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

const std::string& NetValue::AsString() const {
    const auto* value = std::get_if<std::string>(&held);
    return value ? *value : EmptyText();
}

const NetTable& NetValue::AsTable() const {
    const auto* value = std::get_if<NetTable>(&held);
    return value ? *value : EmptyTable();
}

NetTable NetValue::TakeTable() && {
    auto* value = std::get_if<NetTable>(&held);
    return value ? std::move(*value) : NetTable();
}

namespace {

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
    const auto notBefore = [](const Entry& left, const Entry& right) {
        return !(left.first < right.first);
    };
    // A sender that writes tables sorted, as ours do, costs one pass.
    if (std::ranges::adjacent_find(entries, notBefore) == entries.end()) {
        return;
    }
    std::ranges::stable_sort(entries, {}, &Entry::first);
    auto kept = entries.begin();
    for (auto each = entries.begin() + 1; each != entries.end(); ++each) {
        if (each->first != kept->first) {
            ++kept;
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

    // A table read in place, entry by entry, where each has the key that the table holds at
    // that place, passing over the values that came again and reading an inner table the same
    // way; false, with the table partly read, where the number of entries or a key differs.
    static bool EntriesInto(std::string_view bytes,
                            const std::vector<NetTableBytes::Entry>& entries, NetTable& table,
                            int depth) {
        if (entries.size() != table.entries.size()) {
            return false;
        }
        auto held = table.entries.begin();
        for (const NetTableBytes::Entry& entry : entries) {
            MsgpackReader reader(bytes.substr(entry.begin, entry.end - entry.begin));
            MsgpackItem key;
            reader.Read(key);
            NetValue& value = held->second;
            if (held->first != key.bytes) {
                return false;
            }
            ++held;
            if (entry.again) {
                continue;
            }
            auto* inner = entry.isTable ? std::get_if<NetTable>(&value.held) : nullptr;
            const bool inPlace = inner && EntriesInto(bytes, entry.inner, *inner, depth + 1);
            if (!inPlace) {
                Into(reader, value, depth);
            }
        }
        return true;
    }

    // The map's entries, after its header.
    static void TableInto(MsgpackReader& reader, std::uint32_t count, NetTable& table, int depth) {
        if (count == table.entries.size()) {
            // The same keys in the same order, as a sender that writes tables sorted sends them.
            MsgpackReader ahead = reader;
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
        fresh.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            MsgpackItem key;
            reader.Read(key);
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
    if (!MsgpackReader(bytes).Read(head) || head.kind != MsgpackKind::Map ||
        !CheckValue(check, 0) || !check.AtEnd()) {
        return false;
    }
    MsgpackReader reader(bytes);
    reader.Read(head);
    NetValueReader::TableInto(reader, head.count, table, 1);
    return true;
}

namespace {

using Entry = NetTableBytes::Entry;

// Whether the entry at `begin` is the earlier one, byte for byte.
bool SameAsEarlier(std::string_view bytes, std::size_t begin, std::string_view earlier,
                   const Entry& was) {
    const std::size_t size = was.end - was.begin;
    return bytes.substr(begin, size) == earlier.substr(was.begin, size);
}

// Makes `into` the earlier entry with its places moved to `begin`, for one that came again
// elsewhere, in the room that `into` had.
void MoveInto(Entry& into, const Entry& was, std::size_t begin, bool again) {
    const auto shift = [&](std::size_t place) { return place - was.begin + begin; };
    into.begin = begin;
    into.value = shift(was.value);
    into.end = shift(was.end);
    into.again = again;
    into.isTable = was.isTable;
    into.inner.resize(was.inner.size());
    for (std::size_t i = 0; i < was.inner.size(); ++i) {
        MoveInto(into.inner[i], was.inner[i], shift(was.inner[i].begin), false);
    }
}

// Checks a map's entries, after its header, as CheckValue does, and notes where each lies. With
// `was`, the earlier entries of the same map, an entry that came again at its place is passed
// over, and an inner table whose key came again is checked the same way against its earlier
// entries. Each is compared only with as many entries as it has, so that a table read from the
// earlier ones, holding as many, held none of them twice.
bool CheckEntries(MsgpackReader& check, std::uint32_t count, int depth, std::string_view bytes,
                  std::string_view earlier, const std::vector<Entry>* was,
                  std::vector<Entry>& entries) {
    if (was && was->size() != count) {
        was = nullptr;
    }
    // Written over the entries of the bytes before last, so that their room serves again.
    entries.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        const std::size_t begin = check.Position();
        const Entry* old = was ? &(*was)[i] : nullptr;
        if (old && SameAsEarlier(bytes, begin, earlier, *old)) {
            MoveInto(entry, *old, begin, true);
            check.Pass(old->end - old->begin);
            continue;
        }
        entry.begin = begin;
        entry.again = false;
        entry.isTable = false;
        MsgpackItem key;
        if (!check.Read(key) || key.kind != MsgpackKind::String) {
            return false;
        }
        entry.value = check.Position();
        const bool sameKey = old && bytes.substr(begin, entry.value - begin) ==
                                        earlier.substr(old->begin, old->value - old->begin);
        MsgpackReader ahead = check;
        MsgpackItem head;
        if (ahead.Read(head) && head.kind == MsgpackKind::Map && depth + 1 < DEPTH_LIMIT) {
            check = ahead;
            entry.isTable = true;
            const std::vector<Entry>* inner = sameKey && old->isTable ? &old->inner : nullptr;
            if (!CheckEntries(check, head.count, depth + 1, bytes, earlier, inner, entry.inner)) {
                return false;
            }
        } else {
            entry.inner.clear();
            if (!CheckValue(check, depth + 1)) {
                return false;
            }
        }
        entry.end = check.Position();
    }
    return true;
}

}  // namespace

bool DecodeInto(std::string_view bytes, NetTable& table, NetTableBytes& earlier) {
    MsgpackReader check(bytes);
    MsgpackItem head;
    std::vector<Entry>& entries = earlier.spare;
    const std::vector<Entry>* was = earlier.entries.empty() ? nullptr : &earlier.entries;
    if (!check.Read(head) || head.kind != MsgpackKind::Map ||
        !CheckEntries(check, head.count, 0, bytes, earlier.bytes, was, entries) || !check.AtEnd()) {
        return false;
    }
    if (!NetValueReader::EntriesInto(bytes, entries, table, 1)) {
        MsgpackReader reader(bytes);
        reader.Read(head);
        NetValueReader::TableInto(reader, head.count, table, 1);
    }
    earlier.bytes.assign(bytes);
    earlier.entries.swap(entries);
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
