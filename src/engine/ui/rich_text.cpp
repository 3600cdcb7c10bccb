/*
 * Turns marked-up UTF-8 text into a list of characters that each carry their own style.
 * ReadRichText walks the decoded characters and offers whatever stands between angle brackets to
 * OpenTags, which keeps one stack each for colours, sizes and bold. A recognised tag changes the
 * stacks and vanishes from the output; anything else is kept as ordinary text.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <string>

#include "engine/ui/utf8.h"

namespace {

// Counts the closing '>' too, so the text inside a tag can have 23 characters at most.
constexpr std::size_t MAX_TAG_LENGTH = 24;
constexpr float MAX_TAG_SIZE = 400;

constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},      {"gray", 0x808080},    {"green", 0x00c040},  {"grey", 0x808080},
    {"lime", 0x00ff00},      {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0xa040f0},
    {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"white", 0xffffff},  {"yellow", 0xffff00},
    {"lightblue", 0xadd8e6},
};

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // Leftover characters are a failure, so "12px" is no number; neither is an empty text.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value)
                                                                    : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (text == name) {
            return Color::Hex(rgb);
        }
    }
    const auto value =
        text.starts_with('#') ? ParseWhole<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    // The literal's size includes its terminating zero, which makes up for the '#': 7 for six
    // digits, 9 for eight. Other lengths, such as "#fff", are refused.
    if (value && text.size() == std::size("rrggbb")) {
        return Color::Hex(*value);
    }
    if (value && text.size() == std::size("rrggbbaa")) {
        // "#ff000080" splits into the colour ff0000 and an alpha of 128 / 255, about 0.5.
        return Color::Hex(*value >> 8, (*value & 0xff) / 255.0f);
    }
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view text) {
    const std::optional<float> size = ParseWhole<float>(text);
    // The comparisons also turn away "nan" and "inf", which from_chars accepts.
    return size && *size > 0 && *size <= MAX_TAG_SIZE ? size : std::nullopt;
}

/// The tags that are open, the innermost last.
class OpenTags {
public:
    /// Answers whether it is a tag at all.
    bool Apply(std::string tag) {
        std::erase_if(tag, [](char each) { return each == '"' || each == '\''; });
        const std::size_t equals = tag.find('=');
        const std::string name = tag.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : tag.substr(equals + 1);
        // A bad value makes Push fail, so "<color=nope>" stays visible as text. Bold is compared
        // as a whole tag, so "b=1" is not one.
        return (name == "color" && Push(colors, ParseColor(value))) ||
               (name == "size" && Push(sizes, ParseSize(value))) ||
               (tag == "b" && Push(bolds, std::optional(true))) ||
               (tag == "/color" && Pop(colors)) || (tag == "/size" && Pop(sizes)) ||
               (tag == "/b" && Pop(bolds));
    }

    StyledCharacter Style(char32_t character) const {
        // Colour and size are left empty when no such tag is open.
        return {character, Innermost(colors), Innermost(sizes), !bolds.empty()};
    }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
        // A closing tag with nothing to close still counts as a tag and is not shown.
        return true;
    }

    template <class T>
    static std::optional<T> Innermost(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    // Separate stacks let tags of different kinds overlap: "</b>" ends bold even if a size was
    // opened after it.
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<bool> bolds;
};

}  // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, bool readTags) {
    const std::u32string characters = Utf8::Decode(text);
    std::vector<StyledCharacter> styled;
    OpenTags tags;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (readTags && characters[i] == U'<') {
            const auto rest = std::u32string_view(characters).substr(i + 1, MAX_TAG_LENGTH);
            const std::size_t length = rest.find(U'>');
            if (length != rest.npos &&
                tags.Apply(Utf8::ToLower(Utf8::Encode(rest.substr(0, length))))) {
                // Moves to the '>', and the loop's own step goes past it: for "<b>" at 0, i
                // becomes 2 and then 3.
                i += length + 1;
                continue;
            }
        }
        // A '<' that starts no tag also ends up here, and reading resumes right after it, so
        // "<<b>" shows one '<' and turns bold on.
        styled.push_back(tags.Style(characters[i]));
    }
    return styled;
}
