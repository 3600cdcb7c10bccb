#include "drive/driver.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "drive/commands/families.h"
#include "drive/simulation.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"

namespace {

/// Error lines that mean the game asked for something that it does not have.
constexpr std::string_view MISSING_CONTENT[] = {"There is no scene named",
                                                "There is no template named"};

bool forgivesMissingContent = false;

std::vector<std::string>& MissingContent() {
    static std::vector<std::string> lines;
    return lines;
}

void NoteMissingContent(Log::Level level, std::string_view text) {
    const auto isMissing = [text](std::string_view start) { return text.starts_with(start); };
    if (level == Log::Level::Error && !forgivesMissingContent &&
        std::ranges::any_of(MISSING_CONTENT, isMissing)) {
        MissingContent().emplace_back(text);
    }
}

void FailOnFault() {
    if (!Log::Faults().empty()) {
        Fail("fault: {}", Log::Faults().front());
    }
    if (!MissingContent().empty()) {
        const std::string line = std::exchange(MissingContent(), {}).front();
        Fail("{}", line);
    }
}

}  // namespace

Driver::Driver(Output output, std::uint64_t seed) : seed(seed), output(std::move(output)) {
    for (const auto addFamily : COMMAND_FAMILIES) {
        addFamily(*this);
    }
}

void Driver::RunLine(std::string_view line, int number) {
    try {
        Execute(ScriptWords(line));
        FailOnFault();
    } catch (const std::exception& error) {
        Fail("line {}: {}", number, OnOneLine(error.what()));
    }
}

void Driver::FailOnMissingContent() {
    Log::SetListener(NoteMissingContent);
}

Driver::MissingContentForgiven::MissingContentForgiven() {
    forgivesMissingContent = true;
}

Driver::MissingContentForgiven::~MissingContentForgiven() {
    forgivesMissingContent = false;
}

const Driver::Command& Driver::CommandFor(const ScriptWords& words) const {
    const Command* best = nullptr;
    std::vector<std::string_view> similar;
    for (const Command& command : commands) {
        if (command.name.Text(0) == words.Text(0)) {
            similar.push_back(command.usage);
        }
        if (words.StartsWith(command.name) &&
            (!best || command.name.Count() > best->name.Count())) {
            best = &command;
        }
    }
    if (similar.empty()) {
        Fail("there is no command {:?}", words.Text(0));
    }
    if (!best) {
        Fail("usage: {}", fmt::join(similar, " | "));
    }
    return *best;
}

void Driver::Execute(const ScriptWords& words) {
    if (words.Count() == 0) {
        return;
    }
    const Command& command = CommandFor(words);
    const ScriptWords arguments = words.After(command.name.Count());
    if (arguments.Count() < command.fewestArguments || arguments.Count() > command.mostArguments) {
        Fail("usage: {}", command.usage);
    }
    command.action(arguments);
}

void Driver::Add(std::string_view name, std::string_view usage, Action action) {
    const std::size_t most = ScriptWords(usage).Count();
    const std::size_t optional = std::ranges::count(usage, '[');
    const std::string fullUsage = fmt::format("{}{}{}", name, usage.empty() ? "" : " ", usage);
    commands.push_back({ScriptWords(name), fullUsage, most - optional, most, std::move(action)});
}

void Driver::Add(const Condition& condition) {
    Add("until " + condition.name, "WANTED [LIMIT]",
        [this, condition](const ScriptWords& arguments) {
            const std::string& wanted = arguments.Text(0);
            const double limit =
                arguments.Count() > 1 ? arguments.Seconds(1) : DEFAULT_LIMIT_SECONDS;
            if (!StepUntil([&] { return condition.holds(wanted); }, limit)) {
                Fail("no {} {:?} within {} s; found {}", condition.name, wanted, limit,
                     condition.actual());
            }
        });
    Add("expect " + condition.name, "WANTED", [condition](const ScriptWords& arguments) {
        if (!condition.holds(arguments.Text(0))) {
            Fail("expected {} {:?}; found {}", condition.name, arguments.Text(0),
                 condition.actual());
        }
    });
    Add("expect no " + condition.name, "UNWANTED", [condition](const ScriptWords& arguments) {
        if (condition.holds(arguments.Text(0))) {
            Fail("expected no {} {:?}; found {}", condition.name, arguments.Text(0),
                 condition.actual());
        }
    });
}

void Driver::Step() {
    for (const auto& hook : beforeStep) {
        hook();
    }
    const auto begun = std::chrono::steady_clock::now();
    Engine::Step();
    if (drawsEachStep) {
        Display::Draw();
    }
    const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - begun;
    stepMilliseconds.push_back(took.count());
    FailOnFault();
}

void Driver::KeepToRealTime(int given) {
    if (pace > 0) {
        return;
    }
    pace = given;
    // A stall longer than this is not made up for with a burst of steps.
    static constexpr auto MOST_LAG = std::chrono::milliseconds(100);
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (Time::STEPS_PER_SECOND * pace)));
    beforeStep.push_back([step, due = Clock::now()]() mutable {
        due = std::max(due + step, Clock::now() - MOST_LAG);
        std::this_thread::sleep_until(due);
    });
}

void Driver::Wait(double seconds) {
    StepUntil([] { return false; }, seconds);
}

bool Driver::StepUntil(const std::function<bool()>& done, double limitSeconds) {
    for (std::int64_t left = Simulation::StepsIn(limitSeconds); !done(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Driver::Print(std::string_view item) const {
    output(OnOneLine(item));
}

std::string Driver::OnOneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    return line;
}
