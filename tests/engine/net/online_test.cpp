/*
 * Ties a test to a real server process and to real time. Set-up starts the process, the waits step
 * the engine on the test's own thread until a condition holds or a time has passed, and tear-down
 * puts the shared limits back before the process goes. The two free functions give a table to send
 * and a text by which what arrives can be compared.
 */
#include "online_test.h"

#include <chrono>
#include <thread>

#include "engine/net/http.h"
#include "engine/net/room_link.h"
#include "support/real_time.h"

OnlineTest::OnlineTest() {
    Http::UseNetwork(true);
}

void OnlineTest::SetUp() {
    // A skip here leaves server null. GoogleTest still runs TearDown after it, where resetting an
    // empty pointer does nothing.
    if (!ServerProcess::IsAvailable()) {
        GTEST_SKIP() << "The server is not in this source tree";
    }
    server = std::make_unique<ServerProcess>();
    ASSERT_TRUE(server->IsListening());
}

void OnlineTest::TearDown() {
    // Both limits are static, so one that a test shortened would otherwise hold for the next test
    // too.
    RoomLink::SetSilenceLimit(RoomLink::SILENCE_LIMIT);
    RoomLink::SetJoinLimit(RoomLink::JOIN_LIMIT);
    EngineTest::TearDown();
    server.reset();
}

bool OnlineTest::Await(const std::function<bool()>& done) {
    return PollInRealTime([] { Step(); }, done);
}

void OnlineTest::Linger(double seconds) {
    // The steady clock does not jump when the system time is set.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
}

NetTable EveryKind() {
    // The float is 3/8, which binary holds exactly, so it can be compared for equality after the
    // trip.
    return NetTable{
        {"byte", std::uint8_t{200}},
        {"yes", true},
        {"int", -123456},
        {"float", 0.375f},
        {"text", "bonjour ü"},
        {"nothing", nullptr},
        {"inner", NetTable{{"b", std::uint8_t{1}}, {"i", 1}, {"deeper", NetTable{{"f", 1.0f}}}}}};
}

std::string Describe(const NetValue& value) {
    // The kind is part of the text, so a byte 1 and an int 1 differ: "byte 1" against "int 1".
    switch (value.Kind()) {
        case NetKind::Null:
            return "null";
        case NetKind::Byte:
            return "byte " + std::to_string(value.AsByte());
        case NetKind::Bool:
            return value.AsBool() ? "true" : "false";
        case NetKind::Int:
            return "int " + std::to_string(value.AsInt());
        case NetKind::Float:
            return "float " + std::to_string(value.AsFloat());
        case NetKind::String:
            return '"' + value.AsString() + '"';
        case NetKind::Table: {
            std::string text = "{";
            for (const auto& [key, each] : value.AsTable()) {
                // The text is longer than its opening brace once an entry is in, so the first
                // entry gets no comma: {b: byte 1, i: int 1}.
                text += (text.size() > 1 ? ", " : "") + key + ": " + Describe(each);
            }
            return text + "}";
        }
    }
    return "";
}
