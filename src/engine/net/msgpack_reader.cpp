/*
 * Decodes MessagePack one item header at a time, moving a single position forward through the
 * input. Read picks the form from the first byte: values and lengths packed into that byte,
 * fixed-size scalars, fixed-size extensions, then the forms with a separate length. Payload bytes
 * go through Take, which checks the bounds, and a fault goes through Fail, which sets a flag that
 * Read tests first. Skip passes over a whole value by calling Read and recursing into containers.
 */
#include "engine/net/msgpack_reader.h"

#include <bit>
#include <limits>

namespace {

struct Sized {
    std::uint8_t format;
    MsgpackKind kind;
    int lengthSize;  // Bytes of the length (strings, binaries, arrays, maps, extensions) or value.
};

// The formats whose first byte is followed by a big-endian length of lengthSize bytes.
constexpr Sized LENGTHS[] = {
    {0xc4, MsgpackKind::Binary, 1},    {0xc5, MsgpackKind::Binary, 2},
    {0xc6, MsgpackKind::Binary, 4},    {0xd9, MsgpackKind::String, 1},
    {0xda, MsgpackKind::String, 2},    {0xdb, MsgpackKind::String, 4},
    {0xdc, MsgpackKind::Array, 2},     {0xdd, MsgpackKind::Array, 4},
    {0xde, MsgpackKind::Map, 2},       {0xdf, MsgpackKind::Map, 4},
    {0xc7, MsgpackKind::Extension, 1}, {0xc8, MsgpackKind::Extension, 2},
    {0xc9, MsgpackKind::Extension, 4},
};

// fixext 1, 2, 4, 8 and 16: a type byte, then that many bytes.
constexpr int FIXEXT_FIRST = 0xd4;
constexpr int FIXEXT_LAST = 0xd8;

}  // namespace

// Returns false so that a caller can mark the reader and report the fault in one statement.
// Nothing in the class clears the flag again.
bool MsgpackReader::Fail() {
    failed = true;
    return false;
}

// Compares with what is left instead of adding size to position, since that sum could wrap.
// Position never passes the input's end, so the subtraction cannot wrap either. On failure
// position and taken stay as they were.
bool MsgpackReader::Take(std::size_t size, std::string_view& taken) {
    if (size > input.size() - position) {
        return Fail();
    }
    taken = input.substr(position, size);
    position += size;
    return true;
}

bool MsgpackReader::TakeBigEndian(int size, std::uint64_t& value) {
    std::string_view taken;
    if (!Take(static_cast<std::size_t>(size), taken)) {
        return false;
    }
    value = 0;
    for (char each : taken) {
        // The cast stops a byte such as 0xff, negative where char is signed, from setting all the
        // higher bits. Bytes 01 02 give 1, then 1 * 256 + 2 = 258.
        value = (value << 8) | static_cast<std::uint8_t>(each);
    }
    return true;
}

bool MsgpackReader::TakeLength(int size, std::uint32_t& length) {
    std::uint64_t value = 0;
    if (!TakeBigEndian(size, value)) {
        return false;
    }
    length = static_cast<std::uint32_t>(value);
    return true;
}

bool MsgpackReader::Read(MsgpackItem& item) {
    item = MsgpackItem{};
    if (failed || AtEnd()) {
        // Reading at the end counts as a fault too, so a caller that expects a clean end must test
        // AtEnd first.
        return Fail();
    }
    const auto format = static_cast<std::uint8_t>(input[position++]);
    item.format = format;

    if (format <= 0x7f || format >= 0xe0) {
        item.kind = MsgpackKind::Int;
        // The byte is its own value in two's complement: 0x7f is 127, 0xff is -1 and 0xe0 is -32.
        item.integer = static_cast<std::int8_t>(format);
        item.isUnsigned = format <= 0x7f;
        item.unsignedInteger = static_cast<std::uint64_t>(item.integer);
        return true;
    }
    if (format >= 0x80 && format <= 0x9f) {
        item.kind = format <= 0x8f ? MsgpackKind::Map : MsgpackKind::Array;
        item.count = format & 0x0f;
        return true;
    }
    if (format >= 0xa0 && format <= 0xbf) {
        item.kind = MsgpackKind::String;
        return Take(format & 0x1f, item.bytes);
    }
    switch (format) {
        case 0xc0:
            item.kind = MsgpackKind::Nil;
            return true;
        case 0xc2:
        case 0xc3:
            item.kind = MsgpackKind::Bool;
            item.boolean = format == 0xc3;
            return true;
        case 0xca: {
            std::uint64_t bits = 0;
            item.kind = MsgpackKind::Float;
            if (!TakeBigEndian(4, bits)) {
                return false;
            }
            item.real = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            return true;
        }
        case 0xcb: {
            std::uint64_t bits = 0;
            item.kind = MsgpackKind::Float;
            if (!TakeBigEndian(8, bits)) {
                return false;
            }
            item.real = std::bit_cast<double>(bits);
            return true;
        }
        case 0xcc:
        case 0xcd:
        case 0xce:
        case 0xcf: {
            item.kind = MsgpackKind::Int;
            item.isUnsigned = true;
            if (!TakeBigEndian(1 << (format - 0xcc), item.unsignedInteger)) {
                return false;
            }
            // A value above the int64 maximum turns negative here, which together with isUnsigned
            // tells callers that integer does not hold it.
            item.integer = static_cast<std::int64_t>(item.unsignedInteger);
            return true;
        }
        case 0xd0:
        case 0xd1:
        case 0xd2:
        case 0xd3: {
            const int size = 1 << (format - 0xd0);
            std::uint64_t raw = 0;
            item.kind = MsgpackKind::Int;
            if (!TakeBigEndian(size, raw)) {
                return false;
            }
            // An int8 of 0xfe has 56 unused bits: shifted up and back down, its sign bit fills
            // them and the result is -2.
            const int unused = 64 - size * 8;
            // Sign-extends the value from its size to 64 bits.
            item.integer = unused == 0 ? static_cast<std::int64_t>(raw)
                                       : static_cast<std::int64_t>(raw << unused) >> unused;
            item.unsignedInteger = static_cast<std::uint64_t>(item.integer);
            return true;
        }
        default:
            break;
    }
    if (format >= FIXEXT_FIRST && format <= FIXEXT_LAST) {
        std::string_view type;
        item.kind = MsgpackKind::Extension;
        if (!Take(1, type)) {
            return false;
        }
        item.extensionType = static_cast<std::int8_t>(type[0]);
        return Take(std::size_t{1} << (format - FIXEXT_FIRST), item.bytes);
    }
    for (const Sized& sized : LENGTHS) {
        if (sized.format != format) {
            continue;
        }
        item.kind = sized.kind;
        std::uint32_t length = 0;
        if (!TakeLength(sized.lengthSize, length)) {
            return false;
        }
        // A pair is two items, so 3 pairs need at least 6 bytes. The doubling is done in 64 bits
        // because a 32-bit count could overflow.
        if (sized.kind == MsgpackKind::Array || sized.kind == MsgpackKind::Map) {
            // Every item takes at least one byte, so a count beyond the bytes left is a lie.
            const std::uint64_t least =
                sized.kind == MsgpackKind::Map ? std::uint64_t{length} * 2 : length;
            if (least > input.size() - position) {
                return Fail();
            }
            item.count = length;
            return true;
        }
        if (sized.kind == MsgpackKind::Extension) {
            std::string_view type;
            if (!Take(1, type)) {
                return false;
            }
            item.extensionType = static_cast<std::int8_t>(type[0]);
        }
        return Take(length, item.bytes);
    }
    // Reached by 0xc1, the one first byte that no branch or table row accepts.
    return Fail();
}

// The depth bounds the recursion, and so the stack, on deeply nested input. With a limit of 32,
// containers at depths 0 to 31 are entered and a non-empty one at depth 32 fails; an empty one has
// nothing to enter and passes even there.
bool MsgpackReader::SkipItems(std::uint64_t count, int depth) {
    for (std::uint64_t i = 0; i < count; ++i) {
        MsgpackItem item;
        if (!Read(item)) {
            return false;
        }
        const bool nested = item.kind == MsgpackKind::Array || item.kind == MsgpackKind::Map;
        if (!nested || item.count == 0) {
            continue;
        }
        if (depth >= depthLimit) {
            return Fail();
        }
        const std::uint64_t inner =
            item.kind == MsgpackKind::Map ? std::uint64_t{item.count} * 2 : item.count;
        if (!SkipItems(inner, depth + 1)) {
            return false;
        }
    }
    return true;
}

bool MsgpackReader::Skip() {
    return SkipItems(1, 0);
}
