// Writes MessagePack into a growing byte string. Each call appends one item; an array or a map is
// its header followed by that many items (a map's items alternate key, value).
//
//     MsgpackWriter writer;
//     writer.Map(1);
//     writer.String("size");
//     writer.Int(2);
//     std::string frame = writer.Take();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class MsgpackWriter {
public:
    void Nil();
    void Bool(bool value);

    // The smallest signed form that holds it: fixint, int8, int16, int32, and int64 only beyond.
    void Int(std::int64_t value);
    // Always the one-byte unsigned form (0xcc), so that a byte stays a byte on the other side.
    void Byte(std::uint8_t value);
    // Always the four-byte signed form (0xd2), whatever the value.
    void Int32(std::int32_t value);

    void Float32(float value);
    void Float64(double value);

    // The shortest str form for its length.
    void String(std::string_view text);
    void Binary(std::string_view bytes);

    void Array(std::uint32_t count);
    void Map(std::uint32_t count);

    // Bytes already encoded, appended as they are (one or more whole items).
    void Raw(std::string_view encoded);

    // Starts again, keeping the room already taken.
    void Clear() { bytes.clear(); }

    const std::string& Bytes() const { return bytes; }
    std::string Take() { return std::move(bytes); }

private:
    void Put(std::uint8_t byte) { bytes.push_back(static_cast<char>(byte)); }
    void PutBigEndian(std::uint64_t value, int size);
    void Header(std::uint32_t length, std::uint8_t fix, int fixLimit, std::uint8_t format8,
                std::uint8_t format16, std::uint8_t format32);

    std::string bytes;
};
