/*
 * Keeps all settings in one flat map from dotted names to text, which lives as long as the
 * program. Load flattens a JSON file into that map through Set, so later files and calls override
 * earlier ones name by name. The getters turn the text into a number or a switch at each call.
 */
#include "engine/platform/config.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/parse_number.h"

namespace {

using Settings = std::map<std::string, std::string, std::less<>>;

constexpr int MAX_DEPTH = 8;

Settings& Current() {
    static Settings settings;
    return settings;
}

// Joins nested keys with dots: {"time": {"url": "x"}} becomes "time.url" = "x". Nulls, arrays and
// objects nested beyond the depth limit end in the exception, while an empty object adds nothing.
void Flatten(const Json& group, const std::string& prefix, int depth, Settings& settings) {
    for (const auto& [key, value] : group.items()) {
        const std::string name = prefix + key;
        if (value.is_object() && depth < MAX_DEPTH) {
            Flatten(value, name + '.', depth + 1, settings);
        } else if (value.is_string()) {
            settings[name] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // The JSON spelling is kept, so true becomes "true", the very text that GetBool looks
            // for.
            settings[name] = value.dump();
        } else {
            throw std::runtime_error(
                fmt::format("{} must be a text, a number, true or false", Json(name).dump()));
        }
    }
}

Settings Parse(const std::string& text) {
    const Json root = Json::parse(text);
    if (!root.is_object()) {
        throw std::runtime_error("it must hold one JSON object");
    }
    Settings settings;
    Flatten(root, "", 0, settings);
    return settings;
}

// The JSON library opens its messages with a code in brackets that tells a player nothing.
std::string_view WithoutErrorCode(std::string_view message) {
    const std::size_t end = message.find("] ");
    return message.starts_with('[') && end != message.npos ? message.substr(end + 2) : message;
}

}  // namespace

void Config::Load(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        throw std::runtime_error(
            fmt::format("The settings file {} cannot be read; check the path.", path));
    }
    try {
        // Parse finishes the whole file before the first Set, so a malformed file leaves the
        // current settings as they were.
        for (const auto& [name, value] : Parse(*text)) {
            Set(name, value);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The settings file {} is malformed ({}); correct it.",
                                             path, WithoutErrorCode(error.what())));
    }
}

std::string Config::GetString(std::string_view name) {
    const auto found = Current().find(name);
    return found == Current().end() ? std::string() : found->second;
}

int Config::GetInt(std::string_view name, int fallback) {
    return ParseNumber<int>(GetString(name)).value_or(fallback);
}

bool Config::GetBool(std::string_view name, bool fallback) {
    const std::string value = GetString(name);
    // Only the exact words count; "True", "1" or a missing setting gives the fallback.
    return value == "true" || (value != "false" && fallback);
}

void Config::Set(std::string_view name, std::string_view value) {
    Current()[std::string(name)] = value;
}
