#include "drive/script_words.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/parse_number.h"

namespace {

// Far beyond any script, and small enough to count in steps or pixels.
constexpr double LARGEST_NUMBER = 1e9;

std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return text;
        }
        const bool escaped = rest[at] == '\\' && at + 1 < rest.size();
        at += escaped ? 1 : 0;
        text += escaped && rest[at] == 'n' ? '\n' : rest[at];
    }
    Fail("a quote is not closed");
}

std::string TakeBare(std::string_view& rest) {
    const std::string_view text = rest.substr(0, rest.find_first_of(" \t\r#"));
    rest.remove_prefix(text.size());
    return std::string(text);
}

}  // namespace

ScriptWords::ScriptWords(std::string_view line) {
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
        if (line.empty() || line.front() == '#') {
            return;
        }
        const bool quoted = line.front() == '"';
        words.push_back({quoted ? TakeQuoted(line) : TakeBare(line), quoted});
    }
}

int ScriptWords::Int(std::size_t index) const {
    const std::optional<int> number = ParseNumber<int>(Text(index));
    if (!number) {
        Fail("{:?} is not an integer", Text(index));
    }
    return *number;
}

double ScriptWords::Number(std::size_t index) const {
    const std::optional<double> number = ParseNumber<double>(Text(index));
    if (!number || !(std::abs(*number) <= LARGEST_NUMBER)) {
        Fail("{:?} is not a number", Text(index));
    }
    return *number;
}

double ScriptWords::Seconds(std::size_t index) const {
    const double seconds = Number(index);
    if (seconds < 0) {
        Fail("a time cannot be negative");
    }
    return seconds;
}

Vector2 ScriptWords::Pixel(std::size_t index) const {
    return Vector2{Number(index), Number(index + 1)};
}

bool ScriptWords::StartsWith(const ScriptWords& prefix) const {
    return prefix.Count() <= Count() &&
           std::equal(prefix.words.begin(), prefix.words.end(), words.begin());
}

ScriptWords ScriptWords::After(std::size_t count) const {
    ScriptWords rest = *this;
    rest.words.erase(rest.words.begin(), rest.words.begin() + static_cast<std::ptrdiff_t>(count));
    return rest;
}
