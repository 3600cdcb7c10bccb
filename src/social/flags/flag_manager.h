// Knows the player's country and the flags of all countries. The player's country is asked of a
// lookup service once, then kept in the profile; the flags are the pictures of the "flags"
// template, named by lower-case country code, with their names from the data file "dataFlag".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton.h"
#include "engine/render/sprite.h"

struct DataFlag {
    std::string countryCode;
    std::string countryName;
    Sprite flag;
};

/// Holds the flag pictures; the template "flags" carries one.
class Flags final : public Component {
public:
    std::vector<Sprite> sprites;
};

class FlagManager final : public TSingleton<FlagManager> {
public:
    static constexpr std::string_view UNKNOWN = "unknown";

    void OnCreate() override;

    /// Runs once: builds the table and looks the country up. A non-empty `url` replaces the
    /// configured lookup address.
    void LoadData(std::string_view url);
    std::string GetMyContryCode() const { return myInfo.countryCode; }
    Sprite GetMyContryFlag() const { return myInfo.flag; }
    std::string GetMyContryName() const { return myInfo.countryName; }
    /// Empty for a code that has no flag.
    Sprite GetCountryFlag(std::string_view countryCode) const;
    /// "unknown" for a code that is not in the table.
    std::string GetCountryNane(std::string_view countryCode) const;
    bool GetIsReady() const { return isReady; }
    static bool IsNetworkAvailable();
    static std::string GetSaveCountryCode();
    static void SaveCountryCode(std::string_view code);
    /// The code that a lookup reply names: lower case, "unknown" for a reply without a usable one.
    static std::string CodeOfReply(std::string_view reply);

private:
    void BuildTable();
    Sequence LookUpCountry();

    std::string url;
    std::map<std::string, DataFlag, std::less<>> cachedData;
    DataFlag myInfo;
    bool isReady = false;
    bool isLoading = false;
};
