#include "engine/net/net_message.h"

#include "engine/net/msgpack_reader.h"

namespace {

// One value's item, when the bytes are exactly that one value.
std::optional<MsgpackItem> Single(std::string_view bytes, MsgpackKind kind) {
    MsgpackReader reader(bytes);
    MsgpackItem item;
    if (!reader.Read(item) || item.kind != kind) {
        return std::nullopt;
    }
    return item;
}

}  // namespace

std::optional<NetMessage> NetMessage::Parse(std::string_view payload) {
    MsgpackReader reader(payload);
    MsgpackItem map;
    if (!reader.Read(map) || map.kind != MsgpackKind::Map) {
        return std::nullopt;
    }
    NetMessage message;
    for (std::uint32_t i = 0; i < map.count; ++i) {
        MsgpackItem key;
        if (!reader.Read(key) || key.kind != MsgpackKind::String) {
            return std::nullopt;
        }
        const std::size_t start = reader.Position();
        if (!reader.Skip()) {
            return std::nullopt;
        }
        message.fields[std::string(key.bytes)] = payload.substr(start, reader.Position() - start);
    }
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    return message;
}

std::optional<std::string_view> NetMessage::Raw(std::string_view key) const {
    const auto found = fields.find(key);
    if (found == fields.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::int64_t> NetMessage::Int(std::string_view key, std::int64_t least,
                                            std::int64_t most) const {
    const auto raw = Raw(key);
    const auto item = raw ? Single(*raw, MsgpackKind::Int) : std::nullopt;
    if (!item || (item->isUnsigned && item->integer < 0) || item->integer < least ||
        item->integer > most) {
        return std::nullopt;
    }
    return item->integer;
}

std::optional<bool> NetMessage::Bool(std::string_view key) const {
    const auto raw = Raw(key);
    const auto item = raw ? Single(*raw, MsgpackKind::Bool) : std::nullopt;
    if (!item) {
        return std::nullopt;
    }
    return item->boolean;
}

std::optional<std::string> NetMessage::Text(std::string_view key) const {
    const auto raw = Raw(key);
    const auto item = raw ? Single(*raw, MsgpackKind::String) : std::nullopt;
    if (!item) {
        return std::nullopt;
    }
    return std::string(item->bytes);
}

std::optional<std::string> NetMessage::Bin(std::string_view key) const {
    const auto raw = Raw(key);
    const auto item = raw ? Single(*raw, MsgpackKind::Binary) : std::nullopt;
    if (!item) {
        return std::nullopt;
    }
    return std::string(item->bytes);
}

std::optional<std::vector<std::string>> NetMessage::Texts(std::string_view key) const {
    const auto raw = Raw(key);
    if (!raw) {
        return std::nullopt;
    }
    MsgpackReader reader(*raw);
    MsgpackItem array;
    if (!reader.Read(array) || array.kind != MsgpackKind::Array) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < array.count; ++i) {
        MsgpackItem item;
        if (!reader.Read(item) || item.kind != MsgpackKind::String) {
            return std::nullopt;
        }
        texts.emplace_back(item.bytes);
    }
    return texts;
}

std::optional<std::vector<NetMessage>> NetMessage::Messages(std::string_view key) const {
    const auto raw = Raw(key);
    if (!raw) {
        return std::nullopt;
    }
    MsgpackReader reader(*raw);
    MsgpackItem array;
    if (!reader.Read(array) || array.kind != MsgpackKind::Array) {
        return std::nullopt;
    }
    std::vector<NetMessage> messages;
    for (std::uint32_t i = 0; i < array.count; ++i) {
        const std::size_t start = reader.Position();
        if (!reader.Skip()) {
            return std::nullopt;
        }
        std::optional<NetMessage> each = Parse(raw->substr(start, reader.Position() - start));
        if (!each) {
            return std::nullopt;
        }
        messages.push_back(std::move(*each));
    }
    return messages;
}

std::optional<NetMessage::BinMap> NetMessage::Bins(std::string_view key, bool nilAllowed) const {
    const auto raw = Raw(key);
    if (!raw) {
        return std::nullopt;
    }
    MsgpackReader reader(*raw);
    MsgpackItem map;
    if (!reader.Read(map) || map.kind != MsgpackKind::Map) {
        return std::nullopt;
    }
    BinMap bins;
    for (std::uint32_t i = 0; i < map.count; ++i) {
        MsgpackItem name;
        MsgpackItem value;
        if (!reader.Read(name) || name.kind != MsgpackKind::String || !reader.Read(value)) {
            return std::nullopt;
        }
        if (value.kind == MsgpackKind::Binary) {
            bins.emplace_back(std::string(name.bytes), std::string(value.bytes));
        } else if (value.kind == MsgpackKind::Nil && nilAllowed) {
            bins.emplace_back(std::string(name.bytes), std::nullopt);
        } else {
            return std::nullopt;
        }
    }
    return bins;
}
