// Turns clan records into request bodies and reply bodies back into records. A body is one
// MessagePack map per record, keyed by the members' names in the order their `Fields` gives.
//
// Writing takes the smallest signed integer form (the server reads no unsigned one) and the
// shortest string form, and writes every member, an empty text or an absent record as nil.
// Reading trusts nothing: it accepts every integer and float form, skips keys it does not know,
// leaves a member that is nil or missing at its default, and refuses the whole body on a member of
// the wrong kind, an integer that its member cannot hold, text that is not UTF-8, nesting deeper
// than a record can go, or anything but one map.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/net/msgpack_reader.h"
#include "engine/net/msgpack_writer.h"

namespace Clan {

namespace Codec {

struct FieldCounter {
    std::uint32_t count = 0;

    template <class Member>
    void operator()(const char* /*key*/, Member& /*member*/) {
        ++count;
    }
};

template <class T>
concept Record = requires(T& record, FieldCounter& counter) {
    record.Fields(counter);
};

/// Records of a body nest no deeper than this: a reply, its list, and the list's records.
inline constexpr int MAX_DEPTH = 4;

bool IsUtf8(std::string_view text);

class Writer {
public:
    explicit Writer(MsgpackWriter& out) : out(out) {}

    template <class Member>
    void operator()(const char* key, Member& member) {
        out.String(key);
        Value(member);
    }

    void Value(int value) { out.Int(value); }
    void Value(std::int64_t value) { out.Int(value); }
    void Value(bool value) { out.Bool(value); }
    void Value(float value) { out.Float32(value); }
    void Value(const std::string& text) {
        if (text.empty()) {
            out.Nil();
        } else {
            out.String(text);
        }
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Value(Enum value) { out.Int(static_cast<std::int64_t>(value)); }

    template <Record T>
    void Value(T& record) {
        FieldCounter counter;
        record.Fields(counter);
        out.Map(counter.count);
        record.Fields(*this);
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (value) {
            Value(*value);
        } else {
            out.Nil();
        }
    }

    template <class T>
    void Value(std::vector<T>& list) {
        out.Array(static_cast<std::uint32_t>(list.size()));
        for (T& each : list) {
            Value(each);
        }
    }

private:
    MsgpackWriter& out;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in(bytes) {}

    /// The whole input must be one map.
    template <Record T>
    bool Body(T& record) {
        MsgpackItem head;
        if (!in.Read(head) || head.kind != MsgpackKind::Map) {
            return Refuse("the body is not a map");
        }
        return Into(head, record) && (in.AtEnd() || Refuse("bytes follow the body"));
    }

    const std::string& Error() const { return error; }

private:
    template <class Member>
    struct Matcher {
        Reader& reader;
        std::string_view key;
        bool found = false;
        bool read = false;

        template <class T>
        void operator()(const char* name, T& member) {
            if (!found && key == name) {
                found = true;
                read = reader.Next(member);
            }
        }
    };

    template <class T>
    bool Next(T& member) {
        MsgpackItem head;
        if (!in.Read(head)) {
            return Refuse("the body is cut short or malformed");
        }
        if (head.kind == MsgpackKind::Nil) {
            member = T{};
            return true;
        }
        return Into(head, member);
    }

    bool Into(const MsgpackItem& head, int& value) { return Integer(head, value); }
    bool Into(const MsgpackItem& head, std::int64_t& value) { return Integer(head, value); }

    bool Into(const MsgpackItem& head, bool& value) {
        value = head.boolean;
        return head.kind == MsgpackKind::Bool || Refuse("a switch is not true or false");
    }

    bool Into(const MsgpackItem& head, float& value) {
        if (head.kind == MsgpackKind::Float) {
            value = static_cast<float>(head.real);
            return true;
        }
        std::int64_t whole = 0;
        if (head.kind == MsgpackKind::Int && Integer(head, whole)) {
            value = static_cast<float>(whole);
            return true;
        }
        return Refuse("a fraction is not a number");
    }

    bool Into(const MsgpackItem& head, std::string& text) {
        if (head.kind != MsgpackKind::String) {
            return Refuse("a text is not a string");
        }
        if (!IsUtf8(head.bytes)) {
            return Refuse("a text is not UTF-8");
        }
        text.assign(head.bytes);
        return true;
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    bool Into(const MsgpackItem& head, Enum& value) {
        int number = 0;
        if (!Integer(head, number)) {
            return false;
        }
        value = static_cast<Enum>(number);
        return true;
    }

    template <Record T>
    bool Into(const MsgpackItem& head, T& record) {
        if (head.kind != MsgpackKind::Map) {
            return Refuse("a record is not a map");
        }
        if (++depth > MAX_DEPTH) {
            return Refuse("records nest too deep");
        }
        for (std::uint32_t pair = 0; pair < head.count; ++pair) {
            MsgpackItem key;
            if (!in.Read(key) || key.kind != MsgpackKind::String) {
                return Refuse("a key is not a string");
            }
            Matcher<T> matcher{*this, key.bytes};
            record.Fields(matcher);
            if (!matcher.found && !in.Skip()) {
                return Refuse("an unknown value is cut short or malformed");
            }
            if (matcher.found && !matcher.read) {
                return false;
            }
        }
        --depth;
        return true;
    }

    template <class T>
    bool Into(const MsgpackItem& head, std::optional<T>& value) {
        return Into(head, value.emplace());
    }

    template <class T>
    bool Into(const MsgpackItem& head, std::vector<T>& list) {
        if (head.kind != MsgpackKind::Array) {
            return Refuse("a list is not an array");
        }
        if (++depth > MAX_DEPTH) {
            return Refuse("records nest too deep");
        }
        list.clear();
        for (std::uint32_t index = 0; index < head.count; ++index) {
            if (!Next(list.emplace_back())) {
                return false;
            }
        }
        --depth;
        return true;
    }

    template <class Integral>
    bool Integer(const MsgpackItem& head, Integral& value) {
        if (head.kind != MsgpackKind::Int) {
            return Refuse("a number is not an integer");
        }
        const bool fits =
            head.isUnsigned
                ? head.unsignedInteger <= std::uint64_t{std::numeric_limits<Integral>::max()}
                : head.integer >= std::numeric_limits<Integral>::min() &&
                      head.integer <= std::numeric_limits<Integral>::max();
        if (!fits) {
            return Refuse("an integer is out of range");
        }
        value = head.isUnsigned ? static_cast<Integral>(head.unsignedInteger)
                                : static_cast<Integral>(head.integer);
        return true;
    }

    bool Refuse(std::string_view why) {
        if (error.empty()) {
            error = why;
        }
        return false;
    }

    MsgpackReader in;
    std::string error;
    int depth = 0;
};

}  // namespace Codec

template <Codec::Record T>
std::string Encode(T record) {
    MsgpackWriter out;
    Codec::Writer(out).Value(record);
    return out.Take();
}

/// False, with the reason in `error`, when the bytes are not a body of that record.
template <Codec::Record T>
bool Decode(std::string_view bytes, T& record, std::string& error) {
    Codec::Reader reader(bytes);
    if (reader.Body(record)) {
        return true;
    }
    error = reader.Error();
    return false;
}

}  // namespace Clan
