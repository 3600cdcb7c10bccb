// The game's process: reads the options, connects the engine to the real machine, and steps it
// until the player quits.
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "app/catalog.h"
#include "app/launch.h"
#include "core/core_builders.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/step_pacer.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"

namespace {

constexpr double BACKGROUND_POLL_SECONDS = 0.05;

struct Options {
    std::string profile = Files::PersistentFolder() + "/profile.db";
    std::string size;
    std::vector<std::string> config;
    bool verbose = false;
    bool developer = false;
};

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The splash is drawn as soon as the window can show it, while its pages were decoded during the
// making of the window; the profile, the settings and the sounds are read behind it.
void ShowSplash() {
    Scenes::Load(SPLASH_SCENE);
    Engine::Step();
    Display::Draw();
}

void OpenMachine(const Options& options) {
    // A closed connection and a file grown past its limit are errors to handle, not to die of.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    Log::SetLevel(options.verbose ? Log::Level::Info : Log::Level::Warn);
    TuneHeap();

    const glm::ivec2 size = options.size.empty() ? glm::ivec2(0) : ParseScreenSize(options.size);
    CheckVitalData();
    Display::DecodeAhead(SplashSprites());
    CheckLevelFilesAhead();
    Random::Seed(std::random_device()());
    try {
        Display::Open({.title = "Vexmoor", .size = size});
    } catch (const std::runtime_error&) {
        // The window is made before the settings and the profile are read, but their faults are
        // the ones to tell the player first.
        LoadSettings(options.config);
        Store::Open(options.profile);
        throw;
    }
    RegisterCatalog();
    ShowSplash();

    Display::SetIcon();
    LoadSettings(options.config);
    Store::Open(options.profile);
    Audio::Open();
    Device::UseRealDevice();
    Http::UseNetwork(true);
}

void CloseMachine() {
    Store::Close();
    Audio::Close();
    Display::Close();
}

// As on a phone, a game in the background neither steps nor sounds.
void WaitInBackground() {
    const bool wasPaused = Audio::IsListenerPaused();
    Audio::SetListenerPaused(true);
    while (Display::IsMinimised() && !Device::IsQuitRequested()) {
        Sleep(BACKGROUND_POLL_SECONDS);
        Display::PumpEvents();
    }
    Audio::SetListenerPaused(wasPaused);
}

bool IsPictureDue(int stepsSincePicture) {
    const int limit = Device::TargetFrameRate();
    return limit <= 0 || stepsSincePicture >= Time::STEPS_PER_SECOND / limit;
}

void RunUntilQuit() {
    StepPacer pacer(Time::STEPS_PER_SECOND, Clock::MonotonicSeconds());
    int stepsSincePicture = 0;
    while (!Device::IsQuitRequested()) {
        Display::PumpEvents();
        if (Display::IsMinimised()) {
            WaitInBackground();
        }
        const int steps = pacer.TakeDueSteps(Clock::MonotonicSeconds());
        if (steps == 0) {
            Sleep(pacer.SecondsToNextStep());
            continue;
        }
        for (int step = 0; step < steps && !Device::IsQuitRequested(); ++step) {
            Engine::Step();
        }
        stepsSincePicture += steps;
        if (IsPictureDue(stepsSincePicture)) {
            Display::Draw();
            stepsSincePicture = 0;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Vexmoor, a space shoot-'em-up. Drag with the mouse to fly; Escape goes back.",
                 "vexmoor");
    app.set_version_flag("--version", "Vexmoor " VEXMOOR_VERSION);
    app.add_option("--profile", options.profile,
                   "Where progress is kept, if not in " + options.profile)
        ->type_name("FILE");
    app.add_option("--size", options.size, "The window's size in pixels")->type_name("WxH");
    app.add_option("--config", options.config,
                   "Settings to lay over the built-in config.json; a later file over an earlier")
        ->type_name("FILE")
        ->allow_extra_args(false);
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only what went wrong");
    app.add_flag("--dev", options.developer,
                 "Start on the developer's set-up screen, with the developer's overlay");

    int status = EXIT_FAILURE;
    try {
        app.parse(argc, argv);
        OpenMachine(options);
        Scenes::Load(options.developer ? DEVELOPER_START_SCENE : START_UP_SCENE);
        RunUntilQuit();
        Engine::Shutdown();
        status = EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vexmoor: {}; see --help.\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "vexmoor: {}\n", error.what());
    }
    CloseMachine();
    return status;
}
