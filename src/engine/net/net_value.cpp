#include "engine/net/net_value.h"

#include "engine/net/msgpack_reader.h"
#include "engine/net/msgpack_writer.h"

namespace {

constexpr std::uint8_t FORMAT_UINT8 = 0xcc;
constexpr std::uint8_t FORMAT_INT32 = 0xd2;
constexpr std::uint8_t FORMAT_FLOAT32 = 0xca;

// Tables may nest, but not without end: a peer's value deeper than this is refused.
constexpr int DEPTH_LIMIT = 16;

const NetTable& EmptyTable() {
    static const NetTable empty;
    return empty;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

std::optional<NetValue> ReadValue(MsgpackReader& reader, int depth) {
    MsgpackItem item;
    if (!reader.Read(item)) {
        return std::nullopt;
    }
    switch (item.kind) {
        case MsgpackKind::Nil:
            return NetValue();
        case MsgpackKind::Bool:
            return NetValue(item.boolean);
        case MsgpackKind::Int:
            if (item.format == FORMAT_UINT8) {
                return NetValue(static_cast<std::uint8_t>(item.integer));
            }
            if (item.format == FORMAT_INT32) {
                return NetValue(static_cast<std::int32_t>(item.integer));
            }
            return std::nullopt;
        case MsgpackKind::Float:
            if (item.format != FORMAT_FLOAT32) {
                return std::nullopt;
            }
            return NetValue(static_cast<float>(item.real));
        case MsgpackKind::String:
            return NetValue(std::string(item.bytes));
        case MsgpackKind::Map: {
            if (depth >= DEPTH_LIMIT) {
                return std::nullopt;
            }
            NetTable table;
            for (std::uint32_t i = 0; i < item.count; ++i) {
                MsgpackItem key;
                if (!reader.Read(key) || key.kind != MsgpackKind::String) {
                    return std::nullopt;
                }
                std::optional<NetValue> value = ReadValue(reader, depth + 1);
                if (!value) {
                    return std::nullopt;
                }
                table.Set(key.bytes, std::move(*value));
            }
            return NetValue(std::move(table));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

NetValue::NetValue(NetTable value)
    : kind(NetKind::Table), table(std::make_unique<NetTable>(std::move(value))) {}

NetValue::NetValue(const NetValue& other)
    : kind(other.kind),
      number(other.number),
      real(other.real),
      text(other.text),
      table(other.table ? std::make_unique<NetTable>(*other.table) : nullptr) {}

NetValue& NetValue::operator=(const NetValue& other) {
    if (this != &other) {
        NetValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

NetValue::~NetValue() = default;

std::uint8_t NetValue::AsByte() const {
    return kind == NetKind::Byte ? static_cast<std::uint8_t>(number) : 0;
}

bool NetValue::AsBool() const {
    return kind == NetKind::Bool && number != 0;
}

std::int32_t NetValue::AsInt() const {
    return kind == NetKind::Int ? static_cast<std::int32_t>(number) : 0;
}

float NetValue::AsFloat() const {
    return kind == NetKind::Float ? real : 0.0f;
}

const std::string& NetValue::AsString() const {
    return kind == NetKind::String ? text : EmptyText();
}

const NetTable& NetValue::AsTable() const {
    return kind == NetKind::Table ? *table : EmptyTable();
}

NetTable NetValue::TakeTable() && {
    return kind == NetKind::Table ? std::move(*table) : NetTable();
}

bool operator==(const NetValue& left, const NetValue& right) {
    if (left.kind != right.kind) {
        return false;
    }
    switch (left.kind) {
        case NetKind::Null:
            return true;
        case NetKind::Float:
            return left.real == right.real;
        case NetKind::String:
            return left.text == right.text;
        case NetKind::Table:
            return *left.table == *right.table;
        default:
            return left.number == right.number;
    }
}

const NetValue* NetTable::Find(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

void NetTable::Set(std::string_view key, NetValue value) {
    const auto found = entries.find(key);
    if (found != entries.end()) {
        found->second = std::move(value);
        return;
    }
    entries.emplace(std::string(key), std::move(value));
}

bool NetTable::Erase(std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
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

std::optional<NetValue> Decode(std::string_view bytes) {
    MsgpackReader reader(bytes);
    std::optional<NetValue> value = ReadValue(reader, 0);
    if (!value || !reader.AtEnd()) {
        return std::nullopt;
    }
    return value;
}
