/*
 * Runs the built game and its driver as child processes and checks their exit status, output and
 * error text. One temporary folder per test serves as the home folder and holds the profiles and
 * the damaged data. RunGame starts the game in an emptied environment, and ExpectRefusal builds on
 * it to demand a one-line error. The refusal test changes its folder step by step, so its checks
 * depend on their order.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "drive/temporary_folder.h"
#include "engine/platform/files.h"
#include "engine/store/store.h"
#include "support/program.h"

using testing::HasSubstr;

namespace {

class CommandLineTest : public testing::Test {
protected:
    ProgramResult RunGame(const std::vector<std::string>& options) const {
        // `env -i` drops DISPLAY with the other variables, so a start that gets as far as the
        // window must fail. HOME keeps lookups under the home folder away from the real one.
        std::vector<std::string> command = {"env", "-i", "HOME=" + folder.Path(), game};
        command.insert(command.end(), options.begin(), options.end());
        return RunProgram(command);
    }

    void ExpectRefusal(const std::vector<std::string>& options, const std::string& reason) const {
        const ProgramResult run = RunGame(options);
        EXPECT_EQ(run.status, 1) << reason;
        EXPECT_THAT(run.errors, HasSubstr(reason));
        // One newline exactly: a second line of explanation fails, and so does a message without a
        // line end.
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }

    TemporaryFolder folder;
    std::string game = BuiltProgram("vexmoor");
};

TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplay) {
    EXPECT_THAT(RunGame({"--help"}).output, HasSubstr("--profile FILE"));
    const ProgramResult version = RunGame({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, testing::StartsWith("Vexmoor "));
}

TEST_F(CommandLineTest, WhatCannotWorkIsRefusedInOneLine) {
    Files::Write(folder.PathOf("broken.json"), "{\n\"time\": ");
    // Stays open in this process, which is what makes the child find the profile in use further
    // down.
    Store::Open(folder.PathOf("busy.db"));

    ExpectRefusal({}, "display");
    ExpectRefusal({"--fullscreen"}, "--help");
    ExpectRefusal({"--size", "0x100"}, "not a size");
    ExpectRefusal({"--config", folder.PathOf("none.json")}, "cannot be read");
    ExpectRefusal({"--config", folder.PathOf("broken.json")}, "line 2");
    ExpectRefusal({"--profile", folder.PathOf("busy.db")}, "in use");
    ExpectRefusal({"--profile", folder.Path()}, "is a folder");
    ExpectRefusal({"--profile", ""}, "No profile is named");

    RunProgram({"cp", game, folder.Path()});
    // From here RunGame starts the copy, which has no data beside it. The same empty options
    // failed on the display before, so the data is checked ahead of the display.
    game = folder.PathOf("vexmoor");
    ExpectRefusal({}, "data is missing");

    // Data that a bake left unfinished: a wave is gone, and then the list of the baked files.
    namespace fs = std::filesystem;
    const fs::path built = fs::path(BuiltProgram("vexmoor")).parent_path() / "data";
    const fs::path copy = folder.PathOf("data");
    // `waves` is a real folder filled with links. A link to the whole folder would not let one
    // wave be left out without touching the build.
    fs::create_directories(copy / "waves");
    for (const auto& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "waves") {
            fs::create_symlink(entry, copy / entry.path().filename());
        }
    }
    for (const auto& entry : fs::directory_iterator(built / "waves")) {
        if (entry.path().filename() != "Level5-2.json") {
            fs::create_symlink(entry, copy / "waves" / entry.path().filename());
        }
    }
    ExpectRefusal({}, "lacks 1 of its level files, waves/Level5-2.json among them; run ./play");
    // Removes the link and leaves the built file in place.
    fs::remove(copy / "levels.manifest");
    ExpectRefusal({}, "levels.manifest among them");
    // The wave and the manifest are still gone, so this also shows that a missing config.json is
    // reported ahead of them.
    fs::remove(copy / "config.json");
    ExpectRefusal({}, "lacks config.json; run ./play");
}

TEST_F(CommandLineTest, TheDriverKeepsItsProfileAndStopsAtTheFirstFailure) {
    const std::vector<std::string> drive = {BuiltProgram("vexmoor-drive"), "--profile",
                                            folder.PathOf("profile.db")};
    EXPECT_EQ(RunProgram(drive, "set Coins 5\n").status, 0);

    const ProgramResult run = RunProgram(drive, "get Coins\n\nexpect Coins 6\nget Coins\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "5\n");
    EXPECT_EQ(run.errors, "vexmoor-drive: line 3: expected Coins to be 6; found 5\n");
}

}  // namespace
