// The player's profile: integers, floats and texts under exact keys. Reads and writes touch only
// memory; the engine commits what a step changed as one transaction, so a purchase's cost and its
// goods land both or neither, and a thread of its own writes it to disk while the game goes on. A
// store that was never opened simply lives in memory.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Store {
public:
    enum class Type { Absent, Int, Float, String };

    // A key that is missing, or that holds another type, gives the fallback.
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);

    // A write replaces whatever the key held, of any type.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static Type TypeOf(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    // Every key, sorted.
    static std::vector<std::string> Keys();

    // Reports every read with the type it asks for, until the store is closed or the observer is
    // replaced. Keys are spelt all over the game, so this is how a tool learns of them.
    using ReadObserver = std::function<void(std::string_view key, Type wanted)>;
    static void ObserveReads(ReadObserver observer);

    // Replaces the contents with the profile at this path, which is created when missing. A damaged
    // profile is set aside and the copy taken at the last start is used. Throws std::runtime_error,
    // with a message for the player, when another game has the profile open.
    static void Open(const std::string& path);

    // Hands all changes since the last commit to the profile's writer thread, which writes them as
    // one transaction while the game goes on. A write that fails is kept and tried again later.
    static void Commit();

    // Commits, and waits until every change committed so far is written or its failure logged.
    static void Settle();

    // Commits, releases the profile and leaves the store empty.
    static void Close();
};
