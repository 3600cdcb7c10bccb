// The words on a piece of the kit: a fixed text, or something that fills a text in and keeps it up
// to date, which is how labels follow the language without the kit knowing of languages.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Text;

class Caption {
public:
    Caption() = default;
    Caption(const char* text) : literal(text) {}
    Caption(std::string_view text) : literal(text) {}
    Caption(std::string text) : literal(std::move(text)) {}
    explicit Caption(std::function<void(Text&)> textBinder) : binder(std::move(textBinder)) {}

    void ApplyTo(Text& text) const;

private:
    std::string literal;
    std::function<void(Text&)> binder;
};
