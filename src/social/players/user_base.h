// The comparable base of the player records that tournament and arena lists are made of. Each
// record reads itself from, and writes itself to, the JSON object that those lists keep a player
// as.
#pragma once

#include <memory>

#include "engine/platform/json_fwd.h"

class UserBase {
public:
    virtual ~UserBase() = default;

    /// Below 0 when this record comes first. The base ranks every pair as equal.
    virtual int CompareTo(const UserBase* other) const;
    /// Fills the record from a player object. The base reads nothing.
    virtual void Parse(const Json& dictionary);
    /// A new object of the record's keyed fields. The base writes none.
    virtual Json ToDictionary() const;
};
