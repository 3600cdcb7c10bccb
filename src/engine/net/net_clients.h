// The engine's hold on every live online client: each step drains what the network thread took in
// (the network phase, where listeners hear their reports) and, at the step's end, hands it what the
// step wrote. Neither makes a socket call.
#pragma once

#include <functional>

class NetClients {
public:
    // Every step, once, in the network phase: delivers what arrived since, as reports.
    static void Receive();
    // Every step, once, at its end: hands the network thread what the step queued.
    static void Flush();

    // A client's two halves; Remove must come before the client is gone.
    struct Entry {
        std::function<void()> receive;
        std::function<void()> flush;
    };
    static int Add(Entry entry);
    static void Remove(int id);
};
