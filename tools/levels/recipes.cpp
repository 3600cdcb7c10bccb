/*
 * Splits recipe text into names and words, keeping the line where each recipe starts for later
 * messages.
 */
#include "levels/recipes.h"

#include <fmt/format.h>

#include <sstream>

namespace levels {

std::vector<Recipe> ParseRecipes(const std::string& text, std::string_view fileName) {
    std::vector<Recipe> recipes;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        std::istringstream words(line.substr(0, line.find('#')));
        // An indented first line still starts a recipe, so back() below always has one. Blank
        // lines yield no words and do not end a recipe.
        bool startsRecipe = recipes.empty() || !line.starts_with(' ');
        for (std::string word; words >> word; startsRecipe = false) {
            if (startsRecipe) {
                recipes.push_back({fmt::format("{}:{}", fileName, number), word});
            } else {
                recipes.back().words.push_back(word);
            }
        }
    }
    return recipes;
}

// Empty pieces are kept, which keeps line numbers right, but a final separator adds none: "a,,b,"
// gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace levels
