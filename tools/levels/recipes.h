// The lines that people write. A recipe is a name and some words; it starts in the first column and
// runs on over indented lines, and '#' starts a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levels {

struct Recipe {
    /// "file:line", for messages.
    std::string source;
    std::string name;
    std::vector<std::string> words;
};

std::vector<Recipe> ParseRecipes(const std::string& text, std::string_view fileName);

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace levels
