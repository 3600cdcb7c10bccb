// The settings of config.json: the addresses and keys of outside services. A setting is named by
// its path in the file, as in "time.url". An empty or missing one means that there is no such
// service.
#pragma once

#include <string>
#include <string_view>

class Config {
public:
    // Lays the file's settings over those already loaded. Throws std::runtime_error, with a message
    // for the player, when the file cannot be read or is malformed.
    static void Load(const std::string& path);

    // Empty when the setting is missing. Numbers and switches are given as they are written.
    static std::string GetString(std::string_view name);
    static int GetInt(std::string_view name, int fallback);
    static bool GetBool(std::string_view name, bool fallback);

    // Changes a setting for this run only.
    static void Set(std::string_view name, std::string_view value);
};
