#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

// A fault in a frame hook comes back sixty times a second.
constexpr std::size_t MAX_KEPT_FAULTS = 256;

struct State {
    State() { logger.set_pattern("%l: %v"); }

    spdlog::logger logger{"vexmoor", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    Log::Level level = Log::Level::Warn;
    Log::Listener listener;
    std::vector<std::string> faults;
};

// Never destroyed, because the destructors of other statics may still log.
State& Current() {
    static State& state = *new State;
    return state;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    constexpr spdlog::level::level_enum SINK_LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                         spdlog::level::err, spdlog::level::off};
    State& state = Current();
    if (level >= state.level) {
        state.logger.log(SINK_LEVELS[static_cast<int>(level)], spdlog::string_view_t(text));
    }
    if (state.listener) {
        state.listener(level, text);
    }
}

void Log::Fault(std::string_view text) {
    if (Current().faults.size() < MAX_KEPT_FAULTS) {
        Current().faults.emplace_back(text);
    }
    Error("fault: {}", text);
}

const std::vector<std::string>& Log::Faults() {
    return Current().faults;
}

void Log::ClearFaults() {
    Current().faults.clear();
}

void Log::SetLevel(Level level) {
    Current().level = level;
}

bool Log::Shows(Level level) {
    return level >= Current().level;
}

void Log::SetListener(Listener listener) {
    Current().listener = std::move(listener);
}
