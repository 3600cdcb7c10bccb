/*
 * Turns a payload holding one MessagePack map with string keys into fields sorted by key, and
 * gives typed access to them. Parse checks the structure and stores each value still encoded; the
 * typed getters find a field by binary search through Raw and decode it on request through Open.
 * An absent key and a value of the wrong kind both come back as an empty optional, so callers
 * cannot tell them apart.
 */
#include "engine/net/net_message.h"

#include <algorithm>

namespace {

// Room made at once for a message's fields: ours have a handful, and a peer's count beyond it is
// believed only as its fields come.
constexpr std::size_t FIELDS_RESERVED = 8;

}  // namespace

// A reader placed just past a value's header, with that header in item. For a non-empty array or
// map the next Read gives its first element or key.
struct NetMessage::Opened {
    MsgpackReader reader;
    MsgpackItem item;
};

std::optional<NetMessage> NetMessage::Parse(std::string_view payload) {
    MsgpackReader reader(payload);
    MsgpackItem map;
    if (!reader.Read(map) || map.kind != MsgpackKind::Map) {
        return std::nullopt;
    }
    NetMessage message;
    auto& fields = message.fields;
    fields.reserve(std::min<std::size_t>(map.count, FIELDS_RESERVED));
    for (std::uint32_t i = 0; i < map.count; ++i) {
        MsgpackItem key;
        if (!reader.Read(key) || key.kind != MsgpackKind::String) {
            return std::nullopt;
        }
        // The slice from here to the position after Skip is the value with its header, which is
        // what Open later reads again.
        const std::size_t start = reader.Position();
        if (!reader.Skip()) {
            return std::nullopt;
        }
        fields.emplace_back(std::string(key.bytes),
                            payload.substr(start, reader.Position() - start));
    }
    // Bytes left over after the map refuse the whole payload.
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    // True for equal keys as well as for reversed ones, so a payload whose keys already rise
    // strictly skips the sort.
    const auto notBefore = [](const Field& left, const Field& right) {
        return !(left.first < right.first);
    };
    // Sorted once, not field by field, whatever a peer sends; of a key twice the last one stands.
    if (std::ranges::adjacent_find(fields, notBefore) != fields.end()) {
        // Stability keeps equal keys in arrival order, so the loop below meets the last one last.
        // A match above means at least two fields, so begin() + 1 is valid.
        std::ranges::stable_sort(fields, {}, &Field::first);
        // Marks the last field of the compacted front. For a=1, a=2, b=3 the first step gives a
        // the value 2, then b moves down to second place and the third is erased. With no gap yet,
        // ++kept equals each and the move onto itself is skipped.
        auto kept = fields.begin();
        for (auto each = fields.begin() + 1; each != fields.end(); ++each) {
            if (each->first == kept->first) {
                kept->second = each->second;
            } else if (++kept != each) {
                *kept = std::move(*each);
            }
        }
        fields.erase(kept + 1, fields.end());
    }
    return message;
}

std::optional<std::string_view> NetMessage::Raw(std::string_view key) const {
    const auto found = std::ranges::lower_bound(
        fields, key, {}, [](const auto& field) { return std::string_view(field.first); });
    if (found == fields.end() || found->first != key) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<NetMessage::Opened> NetMessage::Open(std::string_view key, MsgpackKind kind) const {
    const auto raw = Raw(key);
    if (!raw) {
        return std::nullopt;
    }
    Opened opened{MsgpackReader(*raw), {}};
    if (!opened.reader.Read(opened.item) || opened.item.kind != kind) {
        return std::nullopt;
    }
    return opened;
}

std::optional<std::int64_t> NetMessage::Int(std::string_view key, std::int64_t least,
                                            std::int64_t most) const {
    const auto opened = Open(key, MsgpackKind::Int);
    if (!opened) {
        return std::nullopt;
    }
    const MsgpackItem& item = opened->item;
    // A uint64 of 2^63 or more shows up as negative in integer and is refused even when least
    // allows negatives. Both bounds are inclusive.
    if ((item.isUnsigned && item.integer < 0) || item.integer < least || item.integer > most) {
        return std::nullopt;
    }
    return item.integer;
}

std::optional<bool> NetMessage::Bool(std::string_view key) const {
    const auto opened = Open(key, MsgpackKind::Bool);
    return opened ? std::optional(opened->item.boolean) : std::nullopt;
}

std::optional<std::string> NetMessage::Text(std::string_view key) const {
    const auto opened = Open(key, MsgpackKind::String);
    return opened ? std::optional(std::string(opened->item.bytes)) : std::nullopt;
}

// The view points into the field's encoded bytes and is valid only as long as they are.
std::optional<std::string_view> NetMessage::Bin(std::string_view key) const {
    const auto opened = Open(key, MsgpackKind::Binary);
    return opened ? std::optional(opened->item.bytes) : std::nullopt;
}

// One element of another kind refuses the whole list; an empty array gives an empty list, not an
// empty optional.
std::optional<std::vector<std::string>> NetMessage::Texts(std::string_view key) const {
    auto opened = Open(key, MsgpackKind::Array);
    if (!opened) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < opened->item.count; ++i) {
        MsgpackItem item;
        if (!opened->reader.Read(item) || item.kind != MsgpackKind::String) {
            return std::nullopt;
        }
        texts.emplace_back(item.bytes);
    }
    return texts;
}

std::optional<std::vector<std::int64_t>> NetMessage::Ints(std::string_view key, std::int64_t least,
                                                          std::int64_t most) const {
    auto opened = Open(key, MsgpackKind::Array);
    if (!opened) {
        return std::nullopt;
    }
    std::vector<std::int64_t> numbers;
    for (std::uint32_t i = 0; i < opened->item.count; ++i) {
        MsgpackItem item;
        if (!opened->reader.Read(item) || item.kind != MsgpackKind::Int ||
            (item.isUnsigned && item.integer < 0) || item.integer < least || item.integer > most) {
            return std::nullopt;
        }
        numbers.push_back(item.integer);
    }
    return numbers;
}

std::optional<std::vector<NetMessage>> NetMessage::Messages(std::string_view key) const {
    auto opened = Open(key, MsgpackKind::Array);
    if (!opened) {
        return std::nullopt;
    }
    MsgpackReader& reader = opened->reader;
    // Open has found this key, so Raw has a value. The reader started at the same bytes, so its
    // positions index raw directly.
    const std::string_view raw = *Raw(key);
    std::vector<NetMessage> messages;
    for (std::uint32_t i = 0; i < opened->item.count; ++i) {
        const std::size_t start = reader.Position();
        if (!reader.Skip()) {
            return std::nullopt;
        }
        std::optional<NetMessage> each = Parse(raw.substr(start, reader.Position() - start));
        if (!each) {
            return std::nullopt;
        }
        messages.push_back(std::move(*each));
    }
    return messages;
}

// Unlike Parse, keeps the pairs in arrival order, repeated names included. With nilAllowed, a nil
// becomes a name with an empty optional.
std::optional<NetMessage::BinMap> NetMessage::Bins(std::string_view key, bool nilAllowed) const {
    auto opened = Open(key, MsgpackKind::Map);
    if (!opened) {
        return std::nullopt;
    }
    BinMap bins;
    for (std::uint32_t i = 0; i < opened->item.count; ++i) {
        MsgpackItem name;
        MsgpackItem value;
        if (!opened->reader.Read(name) || name.kind != MsgpackKind::String ||
            !opened->reader.Read(value)) {
            return std::nullopt;
        }
        if (value.kind == MsgpackKind::Binary) {
            bins.emplace_back(std::string(name.bytes), std::string(value.bytes));
        } else if (value.kind == MsgpackKind::Nil && nilAllowed) {
            bins.emplace_back(std::string(name.bytes), std::nullopt);
        } else {
            // Arrays and maps end here too, so having read just their header cannot put the next
            // pair out of step.
            return std::nullopt;
        }
    }
    return bins;
}
