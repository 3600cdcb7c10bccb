// The developer's log, written to standard error. A fault is a broken expectation in the game's own
// code: players play on, while tests and the driver read the list of faults and fail.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Log {
public:
    enum class Level { Info, Warn, Error, Off };
    using Listener = std::function<void(Level level, std::string_view text)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Logs a text that is only known at run time.
    static void Write(Level level, std::string_view text);

    // A text from outside (a server, a peer, a file) made safe to quote in one line: control
    // bytes, backslashes, bytes that are not UTF-8 and characters that turn or break lines are
    // written as escapes, and a long text is cut at MAX_QUOTED bytes with "...".
    static constexpr std::size_t MAX_QUOTED = 200;
    static std::string Escape(std::string_view outside);

    // Logs an error and adds it to the list of faults, which keeps the first few hundred.
    static void Fault(std::string_view text);
    static const std::vector<std::string>& Faults();
    static void ClearFaults();

    // Lines below this level are not printed. It starts at Warn.
    static void SetLevel(Level level);
    static bool Shows(Level level);

    // The one listener hears every line, whatever the level. An empty function removes it.
    static void SetListener(Listener listener);
};
