// Plays the real game from a script, as fast as it can step. The driver itself only reads lines,
// steps the engine and watches for faults; every command comes from a family in commands/, and one
// family can add to another's answers through the lists below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/script_words.h"

class SceneObject;

class Driver {
public:
    static constexpr double DEFAULT_LIMIT_SECONDS = 30;

    using Action = std::function<void(const ScriptWords& arguments)>;
    using Output = std::function<void(std::string_view line)>;

    /// Gives `until NAME`, `expect NAME` and `expect no NAME`.
    struct Condition {
        std::string name;
        std::function<bool(const std::string& wanted)> holds;
        /// What is so instead, for the message of a failure.
        std::function<std::string()> actual;
    };

    /// Something that `open` takes.
    struct Screen {
        std::string name;
        std::function<void()> open;
    };

    /// The seed is for the driver's own choices, which never draw from the game's random source.
    Driver(Output output, std::uint64_t seed);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Throws std::runtime_error, naming the line, when the command fails or the game faults.
    void RunLine(std::string_view line, int number);

    /// `name` may be several words; the longest name that fits a line wins. `usage` names the
    /// arguments, optional ones in brackets, and so says how many there may be.
    void Add(std::string_view name, std::string_view usage, Action action);
    void Add(const Condition& condition);

    /// From now on an error line saying that the game asked for a scene or template that it lacks
    /// fails the script. Tests of parts of the game, which register only what they need, leave it.
    void FailOnMissingContent();
    /// While one lives such lines are only logged: a monkey wanders into corners still being built.
    struct MissingContentForgiven {
        MissingContentForgiven();
        ~MissingContentForgiven();
        MissingContentForgiven(const MissingContentForgiven&) = delete;
        MissingContentForgiven& operator=(const MissingContentForgiven&) = delete;
    };

    /// Each fails the script on a fault.
    void Step();
    void Wait(double seconds);
    /// False when the time ran out first.
    bool StepUntil(const std::function<bool()>& done, double limitSeconds = DEFAULT_LIMIT_SECONDS);

    /// From now on each step waits for its share of real time, at `pace` times its speed. Only the
    /// first call sets the pace: players that keep in step with each other must not change it.
    void KeepToRealTime(int pace);
    bool KeepsToRealTime() const { return pace > 0; }

    /// One item of a query's answer, on one line.
    void Print(std::string_view item) const;
    static std::string OnOneLine(std::string_view text);

    const std::uint64_t seed;
    const Output output;
    /// How long each step took, until someone clears the list.
    std::vector<float> stepMilliseconds;
    /// Whether each step also draws, with the real renderer and out of sight, in its time.
    bool drawsEachStep = false;

    /// Run before every step, as a pilot needs.
    std::vector<std::function<void()>> beforeStep;
    /// Asked by `open` and `screens`; of two with one name the later is opened.
    std::vector<std::function<std::vector<Screen>()>> screenSources;
    /// Asked by `layout`; each answers what is wrong.
    std::vector<std::function<std::vector<std::string>()>> layoutChecks;
    /// Asked by `objects`; each answers a detail such as "hp=30", or nothing.
    std::vector<std::function<std::string(SceneObject& object)>> objectDetails;

private:
    struct Command {
        ScriptWords name;
        std::string usage;
        std::size_t fewestArguments = 0;
        std::size_t mostArguments = 0;
        Action action;
    };

    const Command& CommandFor(const ScriptWords& words) const;
    void Execute(const ScriptWords& words);

    std::vector<Command> commands;
    int pace = 0;
};
