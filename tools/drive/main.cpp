// vexmoor-drive: runs the game from a script, with no display. docs/driver.md has the commands.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "app/catalog.h"
#include "app/launch.h"
#include "drive/driver.h"
#include "drive/online.h"
#include "drive/simulation.h"
#include "drive/temporary_folder.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/render/display.h"
#include "engine/store/store.h"

namespace {

struct Options {
    Simulation simulation;
    std::string profile;
    std::string size = "720x1280";
    std::string date = simulation.date.ToIso();
    std::string locale = "en";
    std::vector<std::string> config;
    std::string script;
    bool verbose = false;
    bool draw = false;
    bool sound = false;
    OnlineOptions online;
};

void Describe(CLI::App& app, Options& options) {
    app.option_defaults()->always_capture_default();
    app.add_option("script", options.script, "Standard input when none is named")
        ->check(CLI::ExistingFile);
    app.add_option("--profile", options.profile, "A throwaway one when none is named");
    app.add_option("--seed", options.simulation.seed, "For every random draw");
    app.add_option("--size", options.size, "The screen in pixels");
    app.add_option("--date", options.date, "When the run begins, in UTC");
    app.add_option("--locale", options.locale, "The device's language");
    app.add_option("--config", options.config,
                   "Settings to lay over the built-in config.json; a later file over an earlier")
        ->allow_extra_args(false);
    app.add_flag("--verbose", options.verbose, "Print the whole log");
    app.add_flag("--draw", options.draw, "Draw every step unseen, and count it in the step's time");
    app.add_flag(
        "--sound", options.sound,
        "Open the sound device and step at real time, so that it can be heard or recorded");
    app.add_option("--server", options.online.server, "Go online with this match and chat server");
    app.add_option("--pace", options.online.pace,
                   "With --server, step at this many times real time")
        ->check(CLI::Range(1, OnlineOptions::FASTEST_PACE));
}

void Prepare(const Options& options, const TemporaryFolder& scratch) {
    const std::optional<DateTime> date = DateTime::ParseIso(options.date);
    if (!date) {
        Fail("{:?} is not a date; write it as 2030-01-31T12:00:00.", options.date);
    }
    Simulation simulation = options.simulation;
    simulation.date = *date;
    simulation.screenSize = ParseScreenSize(options.size);
    simulation.Begin(options.profile.empty() ? scratch.Path() : options.profile + ".files");

    Log::SetLevel(options.verbose ? Log::Level::Info : Log::Level::Warn);
    // As the game does, or a drawn run keeps every freed picture in the heap.
    TuneHeap();
    Device::SetLocale(options.locale);
    LoadSettings(options.config);
    if (!options.profile.empty()) {
        Store::Open(options.profile);
    }
    RegisterCatalog();
}

void Play(std::istream& script, const Options& options) {
    // Flushed line by line, so that another program can hold a conversation through a pipe.
    Driver driver([](std::string_view line) { std::cout << line << std::endl; },
                  options.simulation.seed);
    driver.FailOnMissingContent();
    GoOnline(options.online, driver);
    if (options.sound) {
        Audio::Open();
        // Online already keeps to its own pace; a second call changes nothing.
        driver.KeepToRealTime(1);
    }
    if (options.draw) {
        Display::Open({.offscreen = true});
        driver.drawsEachStep = true;
    }
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        driver.RunLine(line, number);
    }
}

bool Run(const Options& options) {
    std::optional<TemporaryFolder> scratch;
    bool passed = true;
    try {
        Prepare(options, scratch.emplace());
        std::ifstream file(options.script);
        if (!options.script.empty() && !file) {
            Fail("the script cannot be read");
        }
        Play(options.script.empty() ? std::cin : file, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", options.script.empty() ? "vexmoor-drive" : options.script,
                   error.what());
        passed = false;
    }
    Engine::Shutdown();
    Audio::Close();
    Store::Close();
    Display::Close();
    return passed && Log::Faults().empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Runs Vexmoor from a script, with no display.", "vexmoor-drive");
    Describe(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
