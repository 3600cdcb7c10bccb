// Typed handles on the keys of the player's profile. A handle knows its key's spelling and what a
// missing key reads as, so that neither is repeated where the value is used:
//
//     inline constexpr StoredInt LEVEL{"Level"};
//     inline constexpr StoredFamily<StoredInt> POWER{"PowerUpShip"};
//     POWER[ship].Set(LEVEL.Get() / 10);
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

/// A key's name: a stem, which must outlive the handle, and whatever a family appended to it.
class StoredKey {
public:
    constexpr explicit StoredKey(std::string_view stem) : stem(stem) {}

    std::string Name() const;
    bool Exists() const;
    void Delete() const;

private:
    template <class Member>
    friend class StoredFamily;

    void Append(std::string_view text);
    void Append(int number);

    std::string_view stem;
    std::array<char, 48> suffix{};
};

class StoredInt : public StoredKey {
public:
    constexpr explicit StoredInt(std::string_view name, int missing = 0)
        : StoredKey(name), missing(missing) {}

    int Get() const { return GetOr(missing); }
    int GetOr(int fallback) const;
    void Set(int value) const;
    /// Stops at the ends of the integer range, and answers the new value.
    int Add(int amount) const;
    /// Stores the value only if it is above the present one.
    void RaiseTo(int value) const;

private:
    int missing;
};

/// An integer that is 0 or 1; anything but 0 reads as set.
class StoredFlag : public StoredKey {
public:
    constexpr explicit StoredFlag(std::string_view name, bool missing = false)
        : StoredKey(name), missing(missing) {}

    bool Get() const { return GetOr(missing); }
    bool GetOr(bool fallback) const;
    void Set(bool value = true) const;

private:
    bool missing;
};

class StoredFloat : public StoredKey {
public:
    using StoredKey::StoredKey;

    float Get() const { return GetOr(0); }
    float GetOr(float fallback) const;
    void Set(float value) const;
};

class StoredText : public StoredKey {
public:
    constexpr explicit StoredText(std::string_view name, std::string_view missing = {})
        : StoredKey(name), missing(missing) {}

    std::string Get() const { return GetOr(missing); }
    std::string GetOr(std::string_view fallback) const;
    void Set(std::string_view value) const;

private:
    std::string_view missing;
};

/// A date kept as the decimal text of its binary form. "0" and malformed texts read as missing.
class StoredDate : public StoredKey {
public:
    using StoredKey::StoredKey;

    DateTime GetOr(DateTime fallback) const;
    void Set(DateTime value) const;
};

/// A count kept as scrambled binary digits. It reads as 0 when missing, malformed or negative.
class StoredCode : public StoredKey {
public:
    using StoredKey::StoredKey;

    int Get() const;
    /// A count too large for the encoding is stored as the largest that fits.
    void Set(int value) const;
    void Add(int amount) const;
};

/// Keys made of one word and a number or a name, with nothing between. A family of families takes
/// two: `SKIN_OWNED[1][2]` is "Skin12".
template <class Member>
class StoredFamily {
public:
    template <class... Missing>
    constexpr explicit StoredFamily(std::string_view word, Missing... missing)
        : prototype(word, missing...) {}

    Member operator[](int number) const { return With(number); }
    Member operator[](std::string_view name) const { return With(name); }

private:
    template <class Other>
    friend class StoredFamily;

    template <class Suffix>
    Member With(Suffix suffix) const {
        Member member = prototype;
        member.Append(suffix);
        return member;
    }

    template <class Suffix>
    void Append(Suffix suffix) {
        prototype.Append(suffix);
    }

    Member prototype;
};
