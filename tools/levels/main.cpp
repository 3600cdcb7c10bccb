/*
 * Command line entry: it either bakes recipes into a data folder or draws the library as a
 * picture. Bake does all the parsing and baking in memory before it touches the data folder, so a
 * faulty recipe leaves the old data in place. Failures arrive in main as exceptions.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "levels/baker.h"
#include "levels/contact_sheet.h"

namespace {

namespace fs = std::filesystem;
using namespace levels;

constexpr std::string_view USAGE =
    "usage: vexmoor-levels RECIPE_FOLDER DATA_FOLDER\n"
    "       vexmoor-levels --sheet RECIPE_FOLDER PICTURE.svg\n";

void Save(const fs::path& path, const std::string& text) {
    // A bare file name has an empty parent path; making it absolute first gives a real folder.
    fs::create_directories(fs::absolute(path).parent_path());
    // The flush comes before the test, so that a failed write of buffered text is noticed too.
    if (!(std::ofstream(path) << text << std::flush)) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

void Bake(const std::string& recipeFolder, const fs::path& dataFolder) {
    const auto recipesIn = [&](const std::string& file) {
        return ParseRecipes(ReadFile(recipeFolder + "/" + file), file);
    };
    const Library library = Library::Load(recipeFolder + "/library");
    Baker baker(library);
    for (const char* file : {"campaign.txt", "missions.txt"}) {
        for (const Recipe& recipe : recipesIn(file)) {
            baker.AddLevel(recipe);
        }
    }
    for (const Recipe& recipe : recipesIn("events.txt")) {
        baker.AddEvent(recipe);
    }
    baker.AddBoss("BossWorld1", "world1");
    baker.AddBoss("BossWorld2", "world2");

    // The manifest goes first, so from here until the end the folder has none. Whole folders are
    // then removed, or files of recipes since deleted would linger.
    fs::remove(dataFolder / "levels.manifest");
    for (const char* folder : {"waves", "DataEnemy", "DataRockWave"}) {
        fs::remove_all(dataFolder / folder);
    }
    std::string manifest;
    // The map is sorted by path, so the manifest lists the files in the same order on each run.
    for (const auto& [path, text] : baker.Files()) {
        Save(dataFolder / path, text);
        manifest += path + "\n";
    }
    // Written last, so that a bake cut short leaves none: the game checks its data against it.
    Save(dataFolder / "levels.manifest", manifest);
}

}  // namespace

// Returns 0 on success, 1 when the work fails and 2 for wrong arguments.
int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    try {
        if (arguments.size() == 3 && arguments[0] == "--sheet") {
            Save(arguments[2], DrawContactSheet(Library::Load(arguments[1] + "/library")));
        } else if (arguments.size() == 2) {
            Bake(arguments[0], arguments[1]);
        } else {
            fmt::print(stderr, "{}", USAGE);
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "vexmoor-levels: {}\n", error.what());
        return 1;
    }
    return 0;
}
