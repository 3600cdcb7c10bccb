// Reads MessagePack from bytes it does not own, one item at a time, and never past their end:
// every length is checked against what is left before it is believed. Input from the network is
// rubbish until proven otherwise, so any fault makes Read return false and leaves the reader
// failed; nothing throws.
//
//     MsgpackReader reader(frame);
//     MsgpackItem item;
//     if (!reader.Read(item) || item.kind != MsgpackKind::Map) { return false; }
//     for (std::uint32_t i = 0; i < item.count; ++i) { ... read a key, then a value ... }
#pragma once

#include <cstdint>
#include <string_view>

enum class MsgpackKind { Nil, Bool, Int, Float, String, Binary, Array, Map, Extension };

struct MsgpackItem {
    MsgpackKind kind = MsgpackKind::Nil;
    std::uint8_t format = 0;  // The item's first byte, as written: 0xcc for a uint8, 0xd2 an int32.
    bool boolean = false;
    // An integer that fits an int64 is in integer; a uint64 beyond that has isUnsigned set and
    // only unsignedInteger is right. isUnsigned is set for every unsigned format.
    std::int64_t integer = 0;
    bool isUnsigned = false;
    std::uint64_t unsignedInteger = 0;
    double real = 0;         // Float32 or Float64; format tells which.
    std::string_view bytes;  // A String's, Binary's or Extension's payload, inside the input.
    std::int8_t extensionType = 0;
    std::uint32_t count = 0;  // An Array's items, or a Map's pairs, still to be read.
};

class MsgpackReader {
public:
    static constexpr int DEFAULT_DEPTH_LIMIT = 32;

    explicit MsgpackReader(std::string_view input, int depthLimit = DEFAULT_DEPTH_LIMIT)
        : input(input), depthLimit(depthLimit) {}

    // The next item's header (an Array or Map is not entered: its items follow). False at the
    // end, or on truncated or malformed input, after which every call fails.
    bool Read(MsgpackItem& item);

    // Passes over one whole item, arrays and maps included, at most the depth limit deep.
    bool Skip();

    bool AtEnd() const { return position == input.size(); }
    bool Failed() const { return failed; }
    std::size_t Position() const { return position; }
    std::string_view Rest() const { return input.substr(position); }

private:
    bool Fail();
    bool Take(std::size_t size, std::string_view& taken);
    bool TakeBigEndian(int size, std::uint64_t& value);
    bool TakeLength(int size, std::uint32_t& length);
    bool SkipItems(std::uint64_t count, int depth);

    std::string_view input;
    std::size_t position = 0;
    int depthLimit;
    bool failed = false;
};
