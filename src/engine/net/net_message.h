// One message from the server read as what it must be: a MessagePack map of string keys. Each
// getter checks the field's form and gives nothing when it is absent or of another form, so a
// handler reads its fields and drops the message on the first nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/msgpack_reader.h"

class NetMessage {
public:
    // Nothing unless the bytes are exactly one map with string keys.
    static std::optional<NetMessage> Parse(std::string_view payload);

    bool Has(std::string_view key) const { return Raw(key).has_value(); }
    std::optional<std::int64_t> Int(std::string_view key, std::int64_t least,
                                    std::int64_t most) const;
    std::optional<bool> Bool(std::string_view key) const;
    std::optional<std::string> Text(std::string_view key) const;
    // The bytes where they lie in the payload, which must outlive them.
    std::optional<std::string_view> Bin(std::string_view key) const;
    std::optional<std::vector<std::string>> Texts(std::string_view key) const;
    // An array of integers, each within the bounds.
    std::optional<std::vector<std::int64_t>> Ints(std::string_view key, std::int64_t least,
                                                  std::int64_t most) const;
    // An array of maps, each read as a message of its own.
    std::optional<std::vector<NetMessage>> Messages(std::string_view key) const;
    // A map of string keys to bins, or to nil where allowed (nil stands for nothing).
    using BinMap = std::vector<std::pair<std::string, std::optional<std::string>>>;
    std::optional<BinMap> Bins(std::string_view key, bool nilAllowed) const;

    // A field's own MessagePack bytes, whatever its form.
    std::optional<std::string_view> Raw(std::string_view key) const;

private:
    struct Opened;
    // The field as one item of that kind; an array's or a map's items are next to read.
    std::optional<Opened> Open(std::string_view key, MsgpackKind kind) const;

    // Each value's bytes, in the payload, in key order: a message holds a few fields, read once
    // each and freed by another thread than the one that read them, so one block serves best.
    using Field = std::pair<std::string, std::string_view>;
    std::vector<Field> fields;
};
