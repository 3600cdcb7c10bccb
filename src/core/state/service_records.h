// Small records that arrive from online services and built-in lists. Their fields are named as in
// the JSON that they are read from.
#pragma once

#include <string>

/// The remote switches of the online features.
struct ControlFirebaseDatabase {
    int isEvent = 0;
    int isListGive = 0;
    int isMessage = 0;
    int isGiveForAllUser = 0;
    int isGiveByCheck = 0;
    int isLiveOps = 0;
    int isBossMode = 0;
    int isBestSale = 0;
    int isClan = 1;
};

/// The reply of the country lookup.
struct CountryInfo {
    std::string country;
};

/// One country of the flag list; its flag is the sprite named like `code`.
struct CodeInfo {
    std::string name;
    std::string code;
};

struct Check {
    std::string id;
};
