/*
 * Encodes values as a format byte, which may hold a small value or length itself, followed by
 * big-endian bytes or a payload, all appended to one string. Header picks the length form for
 * strings, binaries, arrays and maps, while Int picks the width of an integer. Nesting is not
 * tracked: after Array or Map the caller must write exactly as many items as announced, or a
 * reader will take later items for the container's.
 */
#include "engine/net/msgpack_writer.h"

#include <bit>
#include <limits>

namespace {

constexpr std::uint8_t NIL = 0xc0;
constexpr std::uint8_t FALSE = 0xc2;
constexpr std::uint8_t TRUE = 0xc3;
constexpr std::uint8_t BIN8 = 0xc4;
constexpr std::uint8_t BIN16 = 0xc5;
constexpr std::uint8_t BIN32 = 0xc6;
constexpr std::uint8_t FLOAT32 = 0xca;
constexpr std::uint8_t FLOAT64 = 0xcb;
constexpr std::uint8_t UINT8 = 0xcc;
constexpr std::uint8_t INT8 = 0xd0;
constexpr std::uint8_t INT16 = 0xd1;
constexpr std::uint8_t INT32 = 0xd2;
constexpr std::uint8_t INT64 = 0xd3;
constexpr std::uint8_t FIXSTR = 0xa0;
constexpr std::uint8_t STR8 = 0xd9;
constexpr std::uint8_t STR16 = 0xda;
constexpr std::uint8_t STR32 = 0xdb;
constexpr std::uint8_t FIXARRAY = 0x90;
constexpr std::uint8_t ARRAY16 = 0xdc;
constexpr std::uint8_t ARRAY32 = 0xdd;
constexpr std::uint8_t FIXMAP = 0x80;
constexpr std::uint8_t MAP16 = 0xde;
constexpr std::uint8_t MAP32 = 0xdf;
constexpr std::uint8_t NO_FORMAT8 = 0;  // Arrays and maps have no one-byte length form.

// Within this range the two's complement byte is itself the whole item: -32 is 0xe0 and 127 is
// 0x7f.
constexpr std::int64_t FIXINT_MIN = -32;
constexpr std::int64_t FIXINT_MAX = 127;

template <class Narrow>
bool Fits(std::int64_t value) {
    return value >= std::numeric_limits<Narrow>::min() &&
           value <= std::numeric_limits<Narrow>::max();
}

}  // namespace

void MsgpackWriter::PutBigEndian(std::uint64_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) {
        // The cast keeps the low eight bits, so a negative value widened to 64 bits still writes
        // just its own bytes: -200 in two bytes is ff 38.
        Put(static_cast<std::uint8_t>(value >> shift));
    }
}

void MsgpackWriter::Header(std::uint32_t length, std::uint8_t fix, int fixLimit,
                           std::uint8_t format8, std::uint8_t format16, std::uint8_t format32) {
    // The limit is exclusive, so the length fits the bits left clear in fix: a string of 31 bytes
    // starts with 0xbf, and one of 32 takes STR8.
    if (length < static_cast<std::uint32_t>(fixLimit)) {
        Put(static_cast<std::uint8_t>(fix | length));
    } else if (format8 != NO_FORMAT8 && length <= 0xff) {
        Put(format8);
        PutBigEndian(length, 1);
    } else if (length <= 0xffff) {
        Put(format16);
        PutBigEndian(length, 2);
    } else {
        Put(format32);
        PutBigEndian(length, 4);
    }
}

void MsgpackWriter::Nil() {
    Put(NIL);
}

void MsgpackWriter::Bool(bool value) {
    Put(value ? TRUE : FALSE);
}

void MsgpackWriter::Int(std::int64_t value) {
    if (value >= FIXINT_MIN && value <= FIXINT_MAX) {
        Put(static_cast<std::uint8_t>(value));
    } else if (Fits<std::int8_t>(value)) {
        Put(INT8);
        PutBigEndian(static_cast<std::uint64_t>(value), 1);
    } else if (Fits<std::int16_t>(value)) {
        // 128 is past int8's 127 and goes out as d1 00 80.
        Put(INT16);
        PutBigEndian(static_cast<std::uint64_t>(value), 2);
    } else if (Fits<std::int32_t>(value)) {
        Put(INT32);
        PutBigEndian(static_cast<std::uint64_t>(value), 4);
    } else {
        Put(INT64);
        PutBigEndian(static_cast<std::uint64_t>(value), 8);
    }
}

void MsgpackWriter::Byte(std::uint8_t value) {
    Put(UINT8);
    Put(value);
}

void MsgpackWriter::Int32(std::int32_t value) {
    Put(INT32);
    PutBigEndian(static_cast<std::uint32_t>(value), 4);
}

void MsgpackWriter::Float32(float value) {
    Put(FLOAT32);
    PutBigEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void MsgpackWriter::Float64(double value) {
    Put(FLOAT64);
    PutBigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void MsgpackWriter::String(std::string_view text) {
    Header(static_cast<std::uint32_t>(text.size()), FIXSTR, 32, STR8, STR16, STR32);
    bytes.append(text);
}

void MsgpackWriter::Binary(std::string_view data) {
    // A limit of 0 rules out a packed form, which binaries lack, so even empty data gets BIN8 and
    // a zero length.
    Header(static_cast<std::uint32_t>(data.size()), 0, 0, BIN8, BIN16, BIN32);
    bytes.append(data);
}

void MsgpackWriter::Array(std::uint32_t count) {
    Header(count, FIXARRAY, 16, NO_FORMAT8, ARRAY16, ARRAY32);
}

// The count is of pairs, so twice as many items must follow.
void MsgpackWriter::Map(std::uint32_t count) {
    Header(count, FIXMAP, 16, NO_FORMAT8, MAP16, MAP32);
}

void MsgpackWriter::Raw(std::string_view encoded) {
    bytes.append(encoded);
}
