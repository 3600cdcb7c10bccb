// One round trip through the match server: a room's properties set by a member come back to it
// in the room's order. Once as bare as it goes, the sockets moved in a tight loop, and once as the
// game has it, in engine steps paced at 60 Hz, where it costs at most two steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/net/net_clients.h"
#include "engine/net/room_client.h"
#include "engine/scene/time.h"
#include "server_process.h"

namespace {

constexpr auto STEP = std::chrono::microseconds(1'000'000 / Time::STEPS_PER_SECOND);

struct Member : RoomListener {
    void OnRoomPropertiesChanged(const NetTable&) override { ++heard; }
    void OnDisconnected() override { lost = true; }
    int heard = 0;
    bool lost = false;
    RoomClient client{*this};
};

bool Seat(Member& member, const ServerProcess& server) {
    member.client.Connect(server.Url(), "bench", "bench", "the bench's own proof");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool asked = false;
    while (!member.client.InRoom() && std::chrono::steady_clock::now() < deadline) {
        if (!asked && member.client.IsConnectedAndReady()) {
            asked = member.client.CreateRoom("", {});
        }
        Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return member.client.InRoom();
}

// A server and one member in a room of its own, for the whole run.
Member& Seated() {
    static std::unique_ptr<ServerProcess> server;
    static std::unique_ptr<Member> member;
    if (member) {
        return *member;
    }
    Http::UseNetwork(true);
    server = std::make_unique<ServerProcess>();
    member = std::make_unique<Member>();
    Seat(*member, *server);
    return *member;
}

void RoundTripRaw(benchmark::State& state) {
    Member& member = Seated();
    if (!member.client.InRoom()) {
        state.SkipWithError("no room on the server");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        const int before = member.heard;
        member.client.SetRoomProperties({{"n", ++n}});
        while (member.heard == before) {
            NetClients::Flush();
            NetClients::Receive();
        }
    }
}
BENCHMARK(RoundTripRaw)->UseRealTime()->Unit(benchmark::kMicrosecond);

void RoundTripInSteps(benchmark::State& state) {
    Member& member = Seated();
    if (!member.client.InRoom()) {
        state.SkipWithError("no room on the server");
        return;
    }
    int n = 0;
    std::int64_t steps = 0;
    std::int64_t most = 0;
    auto due = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int before = member.heard;
        // Set inside a step, as game code does, and flushed at that step's end.
        member.client.SetRoomProperties({{"n", ++n}});
        std::int64_t taken = 0;
        while (member.heard == before) {
            Engine::Step();
            ++taken;
            due += STEP;
            std::this_thread::sleep_until(due);
        }
        steps += taken;
        most = std::max(most, taken);
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["most_steps"] = static_cast<double>(most);
}
BENCHMARK(RoundTripInSteps)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

// From the moment the server dies to the moment a member in a room hears of it, in 60 Hz steps.
void ServerLossReport(benchmark::State& state) {
    Http::UseNetwork(true);
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ServerProcess server;
        Member member;
        const bool seated = server.IsListening() && Seat(member, server);
        state.ResumeTiming();
        if (!seated) {
            state.SkipWithError("no room on the server");
            return;
        }
        server.Kill();
        auto due = std::chrono::steady_clock::now();
        while (!member.lost) {
            Engine::Step();
            ++steps;
            due += STEP;
            std::this_thread::sleep_until(due);
        }
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ServerLossReport)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
