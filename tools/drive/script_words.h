// The words of one line of a script. Blanks part them, double quotes hold one together (a backslash
// escapes a quote, a backslash or n), and # outside quotes starts a comment.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

/// Ends the script, with this reason.
template <class... Values>
[[noreturn]] void Fail(fmt::format_string<Values...> reason, Values&&... values) {
    throw std::runtime_error(fmt::format(reason, std::forward<Values>(values)...));
}

/// Each reader fails the script when its word is not of that kind.
class ScriptWords {
public:
    explicit ScriptWords(std::string_view line);

    std::size_t Count() const { return words.size(); }
    bool IsQuoted(std::size_t index) const { return words.at(index).quoted; }

    const std::string& Text(std::size_t index) const { return words.at(index).text; }
    int Int(std::size_t index) const;
    double Number(std::size_t index) const;
    /// A number that is not negative.
    double Seconds(std::size_t index) const;
    /// This word and the next.
    Vector2 Pixel(std::size_t index) const;

    /// Whether these words begin with those, unquoted.
    bool StartsWith(const ScriptWords& prefix) const;
    ScriptWords After(std::size_t count) const;

private:
    struct Word {
        std::string text;
        bool quoted = false;

        bool operator==(const Word&) const = default;
    };

    std::vector<Word> words;
};
