// The engine's hold on every live online client: each step drains what arrived (the network
// phase, where listeners hear their reports) and, at the step's end, sends what the step wrote.
#pragma once

#include <functional>

class NetClients {
public:
    // Every step, once, in the network phase: moves sockets along and delivers queued reports.
    static void Receive();
    // Every step, once, at its end: writes what the step queued.
    static void Flush();

    // A client's two halves; Remove must come before the client is gone.
    struct Entry {
        std::function<void()> receive;
        std::function<void()> flush;
    };
    static int Add(Entry entry);
    static void Remove(int id);
};
