/*
 * Turns a file name from a script into parsed JSON, looking for the name as given first and then
 * in the journey's folder.
 */
#include "drive/commands/journey_files.h"

#include <cstdlib>
#include <filesystem>

#include "drive/script_words.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"

Json ReadJourneyJson(const std::string& name) {
    std::string path = name;
    // The folder is tried only for a relative name that does not exist as given, so a file in the
    // working directory wins over one beside the journey.
    if (const char* journey = std::getenv("JOURNEY_DIR");
        journey && !Files::Exists(path) && std::filesystem::path(name).is_relative()) {
        path = (std::filesystem::path(journey) / name).string();
    }
    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        Fail("{} cannot be read", name);
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Fail("{} is not JSON", name);
    }
    return json;
}
