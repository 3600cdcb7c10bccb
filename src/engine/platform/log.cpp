/*
 * Sends each line to standard error if its level is high enough, and to the listener in any case.
 * Fault first adds its text to a capped list and then logs it as an error, so the listener already
 * finds it there. Escape stands apart: callers use it to make foreign text fit for quoting, and
 * ReadCharacter decides for it which bytes are real UTF-8.
 */
#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

// A fault in a frame hook comes back sixty times a second.
constexpr std::size_t MAX_KEPT_FAULTS = 256;

struct State {
    State() { logger.set_pattern("%l: %v"); }

    spdlog::logger logger{"vexmoor", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    Log::Level level = Log::Level::Warn;
    Log::Listener listener;
    std::vector<std::string> faults;
};

// Never destroyed, because the destructors of other statics may still log.
State& Current() {
    static State& state = *new State;
    return state;
}

// The length of the well-formed UTF-8 sequence at the start of `text` and its character, or 0.
std::pair<std::size_t, char32_t> ReadCharacter(std::string_view text) {
    // Through unsigned char, since a plain char may be negative and would fail the range tests
    // below.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    char32_t character = 0;
    // The bytes 0xc0 and 0xc1 could only start overlong forms, and those above 0xf4 only
    // characters past 0x10ffff, so no branch takes them.
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
        character = first & 0x1f;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        character = first & 0x0f;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        character = first & 0x07;
    }
    if (length == 0 || text.size() < length) {
        return {0, 0};
    }
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80) {
            return {0, 0};
        }
        // Each following byte adds six bits: e2 82 ac gives 0x2, then 0x82, then 0x20ac.
        character = (character << 6) | (byte(at) & 0x3f);
    }
    // The least character that needs this length. The bytes e0 80 af would decode to 0x2f, a slash
    // in disguise, and are refused.
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < least || character > 0x10ffff || surrogate) {
        return {0, 0};
    }
    return {length, character};
}

// C1 controls, and the characters that end a line or turn the text's direction.
bool ShownAsEscape(char32_t character) {
    return (character >= 0x80 && character <= 0x9f) || character == 0x2028 || character == 0x2029 ||
           (character >= 0x202a && character <= 0x202e) ||
           (character >= 0x2066 && character <= 0x2069);
}

}  // namespace

// The length is tested before each piece and no piece is split, so the result can pass the limit
// slightly: 199 bytes, a six-byte escape and the dots make 208.
std::string Log::Escape(std::string_view outside) {
    std::string safe;
    std::size_t at = 0;
    while (at < outside.size() && safe.size() < MAX_QUOTED) {
        const auto letter = static_cast<unsigned char>(outside[at]);
        // Doubled, so that a backslash in the text cannot be mistaken for the start of an escape.
        if (letter == '\\') {
            safe += "\\\\";
        } else if (letter == '\n') {
            safe += "\\n";
        } else if (letter == '\r') {
            safe += "\\r";
        } else if (letter == '\t') {
            safe += "\\t";
        } else if (letter < 0x20 || letter == 0x7f) {
            safe += fmt::format("\\x{:02x}", letter);
        } else if (letter < 0x80) {
            safe += static_cast<char>(letter);
        } else if (const auto [length, character] = ReadCharacter(outside.substr(at));
                   length == 0) {
            // Only this one byte is consumed, so reading resumes at the next and a valid character
            // after a broken one survives.
            safe += fmt::format("\\x{:02x}", letter);
        } else {
            if (ShownAsEscape(character)) {
                safe += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(character));
            } else {
                safe += outside.substr(at, length);
            }
            at += length;
            continue;
        }
        ++at;
    }
    // Exactly 200 plain letters get no dots, because nothing is left over.
    if (at < outside.size()) {
        safe += "...";
    }
    return safe;
}

void Log::Write(Level level, std::string_view text) {
    // Indexed by Level, so both must keep the same order.
    constexpr spdlog::level::level_enum SINK_LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                         spdlog::level::err, spdlog::level::off};
    State& state = Current();
    if (level >= state.level) {
        state.logger.log(SINK_LEVELS[static_cast<int>(level)], spdlog::string_view_t(text));
    }
    if (state.listener) {
        state.listener(level, text);
    }
}

void Log::Fault(std::string_view text) {
    if (Current().faults.size() < MAX_KEPT_FAULTS) {
        Current().faults.emplace_back(text);
    }
    // The text goes in as an argument, so braces in it are not read as a format.
    Error("fault: {}", text);
}

const std::vector<std::string>& Log::Faults() {
    return Current().faults;
}

void Log::ClearFaults() {
    Current().faults.clear();
}

void Log::SetLevel(Level level) {
    Current().level = level;
}

// Speaks of printing only: the listener also hears lines for which this is false.
bool Log::Shows(Level level) {
    return level >= Current().level;
}

void Log::SetListener(Listener listener) {
    Current().listener = std::move(listener);
}
