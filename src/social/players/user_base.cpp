/*
 * Gives defaults for records that override nothing; ToDictionary returns JSON null, not an empty
 * object.
 */
#include "social/players/user_base.h"

#include "engine/platform/json.h"

int UserBase::CompareTo(const UserBase*) const {
    return 0;
}

void UserBase::Parse(const Json&) {}

Json UserBase::ToDictionary() const {
    return nullptr;
}
