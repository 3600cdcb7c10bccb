/*
 * Builds a table of countries, each with a name and a flag picture, and settles which one the
 * player is in. LoadData does this once: it fills the table from the data file and the template's
 * pictures, then starts a coroutine that takes the saved code or, if there is none, asks the
 * lookup service. The result lands in myInfo, and isReady turns true even when the lookup failed.
 * Until LoadData has run the table is empty, so GetCountryFlag gives an empty sprite and
 * GetCountryNane gives "unknown".
 */
#include "social/flags/flag_manager.h"

#include <algorithm>
#include <cctype>

#include "core/profile/standing.h"
#include "engine/net/http.h"
#include "engine/platform/assets.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace {

constexpr std::string_view FLAG_DATA = "flags/dataFlag.json";
constexpr std::string_view FLAG_PREFIX = "flags/";
constexpr float LOOKUP_TIMEOUT_SECONDS = 10;
constexpr std::size_t LOOKUP_REPLY_BYTES = 64 << 10;
// The lookup answers an ISO code, or a few letters more; anything longer is not one.
constexpr std::size_t LONGEST_CODE = 8;

// The lambda takes an unsigned char because std::tolower is undefined for negative values.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// One to eight letters: "us" and "US" pass, "U5" and an empty text do not.
bool IsCode(std::string_view code) {
    return !code.empty() && code.size() <= LONGEST_CODE &&
           std::ranges::all_of(code, [](unsigned char c) { return std::isalpha(c) != 0; });
}

/// The pictures that the template "flags" holds, or none when there is no such template.
std::vector<Sprite> FlagPictures() {
    SceneObject* holder = Templates::Build("flags");
    if (!holder) {
        return {};
    }
    std::vector<Sprite> sprites;
    if (const Flags* flags = holder->Get<Flags>()) {
        sprites = flags->sprites;
    }
    // The pictures must be copied out before this, since the object was built only to be read.
    holder->DestroyNow();
    return sprites;
}

}  // namespace

void FlagManager::OnCreate() {
    myInfo = {std::string(UNKNOWN), std::string(UNKNOWN), {}};
    url = Config::GetString("flags.lookupUrl");
}

void FlagManager::LoadData(std::string_view address) {
    if (isReady || isLoading) {
        return;
    }
    if (!address.empty()) {
        url = address;
    }
    BuildTable();
    isLoading = true;
    Start(LookUpCountry());
}

void FlagManager::BuildTable() {
    Json records = Json::array();
    if (const std::optional<std::string> text = Assets::ReadText(FLAG_DATA)) {
        // With exceptions off, broken JSON gives a discarded value, which fails the array test
        // below. A file that gives no text leaves the empty array, and so an empty table with no
        // error line.
        records = Json::parse(*text, nullptr, false);
    }
    if (!records.is_array()) {
        Log::Error("{} is not a list of countries", FLAG_DATA);
        return;
    }
    for (const Sprite& picture : FlagPictures()) {
        std::string_view code = picture.Name();
        // "flags/us" becomes "us", the form in which the records hold their codes.
        if (code.starts_with(FLAG_PREFIX)) {
            code.remove_prefix(FLAG_PREFIX.size());
        }
        for (const Json& record : records) {
            if (record.is_object() && record.value("code", "") == code) {
                // A picture enters the table only with a matching record, and try_emplace keeps
                // the first entry when a code comes twice.
                cachedData.try_emplace(std::string(code), std::string(code),
                                       record.value("name", ""), picture);
                break;
            }
        }
    }
}

Sequence FlagManager::LookUpCountry() {
    std::string code = GetSaveCountryCode();
    if (code.empty() && IsNetworkAvailable() && !url.empty()) {
        const HttpRequest request = Http::Get(
            url, {.timeoutSeconds = LOOKUP_TIMEOUT_SECONDS, .maxReplyBytes = LOOKUP_REPLY_BYTES});
        while (!request.IsDone()) {
            co_await NextFrame();
        }
        // Only an answer settles the country; a failed exchange leaves it to the next run.
        if (request.Succeeded()) {
            code = CodeOfReply(request.Body());
            // A reply without a usable code saves "unknown". That is not empty, so later runs find
            // it and do not ask again.
            SaveCountryCode(code);
        } else {
            Log::Info("The country lookup failed: {}", request.Error());
        }
    }
    if (const auto entry = cachedData.find(code); entry != cachedData.end()) {
        myInfo.flag = entry->second.flag;
        myInfo.countryName = entry->second.countryName;
    }
    // A code that the table lacks is still kept here, while the name and flag stay as OnCreate set
    // them.
    myInfo.countryCode = code;
    isLoading = false;
    isReady = true;
}

std::string FlagManager::CodeOfReply(std::string_view reply) {
    const Json json = Json::parse(reply, nullptr, false);
    if (!json.is_object()) {
        return std::string(UNKNOWN);
    }
    const auto country = json.find("country");
    // The type is tested before get_ref, which would throw for a value that is not a string.
    if (country == json.end() || !country->is_string() ||
        !IsCode(country->get_ref<const std::string&>())) {
        return std::string(UNKNOWN);
    }
    return LowerCase(country->get<std::string>());
}

Sprite FlagManager::GetCountryFlag(std::string_view countryCode) const {
    const auto entry = cachedData.find(countryCode);
    return entry == cachedData.end() ? Sprite() : entry->second.flag;
}

std::string FlagManager::GetCountryNane(std::string_view countryCode) const {
    const auto entry = cachedData.find(countryCode);
    return entry == cachedData.end() ? std::string(UNKNOWN) : entry->second.countryName;
}

bool FlagManager::IsNetworkAvailable() {
    return Device::IsReachable();
}

std::string FlagManager::GetSaveCountryCode() {
    return Identity::COUNTRY_CODE.Get();
}

void FlagManager::SaveCountryCode(std::string_view code) {
    Identity::COUNTRY_CODE.Set(code);
}
