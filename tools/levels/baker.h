// Bakes recipes into the files that the game reads: level and wave containers, and the enemy, path
// and stone tables. The same recipes always give the same files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/recipes.h"
#include "levels/wave_maker.h"

namespace levels {

class Baker {
public:
    explicit Baker(const Library& pieces) : library(pieces) {}

    /// Both throw, naming the recipe's file and line. Events borrow waves, so they come last.
    void AddLevel(const Recipe& recipe);
    void AddEvent(const Recipe& recipe);
    /// A container that holds nothing but a boss.
    void AddBoss(const std::string& container, const std::string& boss, int difficulty = 1);

    /// By path under the data folder.
    const std::map<std::string, std::string>& Files() const { return files; }

private:
    void BakeLevel(const Recipe& recipe);
    void BakeBossWave(const Recipe& recipe, const WaveSetting& setting, const std::string& boss);
    void BakeWave(const std::vector<std::string>& pieces, const WaveSetting& setting);
    void CheckVariety(const Recipe& recipe, const std::vector<std::string>& waves);
    void Write(const std::string& path, const Json& content);

    const Library& library;
    std::map<std::string, std::string> files;
    /// The level that each sequence of openers belongs to.
    std::map<std::vector<std::string>, std::string> sequences;
};

}  // namespace levels
