/*
 * Runs a load in several forked processes and merges their figures in the parent. Each child
 * builds a Run with its share of the players and chatters, brings them into their rooms, reports
 * ready over a pipe and waits for the parent's go before counting. The parent releases all the
 * children together, then samples server memory and may kill a server while they play. Afterwards
 * each child writes a Share and its raw timings to the same pipe, and the parent reads them in the
 * same order, since percentiles can only be taken over all the timings together.
 */
#include "load_run.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/http.h"
#include "engine/net/net_clients.h"
#include "load_players.h"
#include "server_memory.h"
#include "server_restart.h"

namespace {

// What arrives after the window is still counted for this long.
constexpr double DRAIN_SECONDS = 3;
// A match that heard nothing of the partner for this long at the end lost its line unseen.
constexpr double STUCK_SECONDS = 5;
// A message waits for its receiver's next pass, so this pause is part of the delivery times
// measured.
constexpr auto LOOP_PAUSE = std::chrono::microseconds(500);

// One process's part of the load. Play goes through setup, waiting for the go, the counted window
// and the drain, all on one thread by repeated calls to Turn.
class Run {
public:
    Run(const LoadOptions& options, const std::string& channel) : options(options) {
        // An odd player out would have no partner, so 7 clients make 6 players.
        const int count = options.clients / 2 * 2;
        for (int number = 0; number < count; ++number) {
            // Dealing by pair keeps both partners in one process, where Advance can look at the
            // other directly. With 8 processes, players 18 and 19 are pair 9 and go to share 1.
            if ((number / 2) % options.processes == options.share) {
                players.push_back(std::make_unique<LoadPlayer>(number, Server(number), tally));
            }
        }
        if (options.chatRate > 0) {
            for (int number = options.share; number < options.chatters;
                 number += options.processes) {
                chatters.push_back(
                    std::make_unique<LoadChatter>(number, Server(number), channel, tally));
            }
        }
    }

    void Play(int resultFd, int goFd) {
        // This local time hides the member of the same name, which counts the players started.
        double started = LoadClock::Seconds();
        // When the setup limit passes, the run goes on with the rooms it has; the count below
        // shows how many.
        while (!AllReady() && LoadClock::Seconds() - started < options.setupLimitSeconds) {
            Turn(false);
        }
        rooms = static_cast<int>(std::ranges::count_if(
            players, [](const auto& each) { return each->IsCreator() && each->IsPlaying(); }));
        // Every process opens its window at once, when all are ready, so that what one sends in
        // its window finds the others still counting.
        const char ready = 'r';
        if (write(resultFd, &ready, 1) != 1) {
            return;
        }
        // The poll returns at once, so the players keep being served while the other processes
        // finish their setup. The byte is never read: its presence is the signal.
        for (pollfd go{.fd = goFd, .events = POLLIN}; poll(&go, 1, 0) == 0;) {
            Turn(false);
        }
        started = LoadClock::Seconds();
        while (LoadClock::Seconds() - started < options.seconds) {
            Turn(true);
        }
        const double ended = LoadClock::Seconds();
        // Silence is judged before the drain, in which nobody sends and every player would grow
        // quiet.
        stuck = std::ranges::count_if(
            players, [ended](const auto& each) { return each->IsStuck(ended, STUCK_SECONDS); });
        away = std::ranges::count_if(players, [](const auto& each) { return each->IsAway(); });
        started = LoadClock::Seconds();
        // The drain ends early once as many deliveries have arrived as this process owes. The
        // players' own accounts are closed only after it, so that late arrivals are in them.
        while (LoadClock::Seconds() - started < DRAIN_SECONDS && tally.received < tally.owed) {
            Turn(false, false);
        }
        for (const auto& each : players) {
            each->CountIfNeverCut();
        }
    }

    LoadTally& Tally() { return tally; }
    int Rooms() const { return rooms; }
    std::int64_t Stuck() const { return stuck; }
    std::int64_t Away() const { return away; }

private:
    // Every address, starting from the player's own, so that one whose process dies goes on to
    // the next.
    std::string Server(int number) const {
        // With servers A and B, player 0 gets "A,B" and player 1 gets "B,A", so partners start at
        // different servers.
        const std::size_t count = options.servers.size();
        std::string list;
        for (std::size_t i = 0; i < count; ++i) {
            list += (i == 0 ? "" : ",") +
                    options.servers[(static_cast<std::size_t>(number) + i) % count];
        }
        return list;
    }

    bool AllReady() const {
        // A process that was dealt no players and no chatters is ready at once, because all_of
        // holds for an empty list.
        return started == players.size() &&
               std::ranges::all_of(players, [](const auto& p) { return p->IsPlaying(); }) &&
               std::ranges::all_of(chatters, [](const auto& c) { return c->IsReady(); });
    }

    // One pass: what arrived, what is due, what leaves.
    void Turn(bool inWindow, bool sending = true) {
        const double now = LoadClock::Seconds();
        Http::Poll();
        NetClients::Receive();
        StartDue(now);
        for (std::size_t i = 0; i < players.size(); ++i) {
            // Flipping the lowest bit of the index finds the partner: 0 and 1, 2 and 3. This
            // relies on the constructor adding both players of a pair one after the other. In the
            // drain the time is -1, which keeps Advance from sending.
            players[i]->Advance(sending ? now : -1, inWindow, *players[i ^ 1]);
        }
        if (sending) {
            Chat(now, inWindow);
        }
        NetClients::Flush();
        std::this_thread::sleep_for(LOOP_PAUSE);
    }

    void StartDue(double now) {
        if (rampStarted < 0) {
            rampStarted = now;
        }
        // The ramp is given for the whole run, so each process takes its part. At 400 a second
        // over 8 processes, 0.1 seconds in, 5 + 1 = 6 players are due; the added one lets the
        // first start at once. Chatters follow the same count in a line of their own.
        const auto due = static_cast<std::size_t>((now - rampStarted) * options.rampPerSecond /
                                                  options.processes) +
                         1;
        while (started < players.size() && started < due) {
            players[started++]->Start();
        }
        while (chattersStarted < chatters.size() && chattersStarted < due) {
            chatters[chattersStarted++]->Start();
        }
    }

    void Chat(double now, bool inWindow) {
        if (chatters.empty()) {
            return;
        }
        if (lastChat < 0) {
            lastChat = now;
        }
        // Fractions of a message are carried from pass to pass. At 40 a second over 8 processes, a
        // pass of 10 ms adds 0.05, so a message leaves every 20 such passes.
        chatOwed += (now - lastChat) * options.chatRate / options.processes;
        lastChat = now;
        // Every process's chatters are subscribed by the time the window opens.
        const int subscribers = options.chatters;
        while (chatOwed >= 1) {
            // The message is used up even if the chatter whose turn it is has no subscription, so
            // none pile up to be sent in a burst later.
            chatOwed -= 1;
            LoadChatter& chatter = *chatters[nextChatter++ % chatters.size()];
            if (chatter.IsReady()) {
                chatter.Publish(inWindow, subscribers);
            }
        }
    }

    // Held by reference: the options must outlive the Run, as PlayShare's own copy does.
    const LoadOptions& options;
    LoadTally tally;
    // Players and chatters hand their own address to their clients, so they live on the heap and
    // stay put while the vectors grow.
    std::vector<std::unique_ptr<LoadPlayer>> players;
    std::vector<std::unique_ptr<LoadChatter>> chatters;
    std::size_t started = 0;
    std::size_t chattersStarted = 0;
    std::size_t nextChatter = 0;
    double rampStarted = -1;
    double lastChat = -1;
    double chatOwed = 0;
    int rooms = 0;
    std::int64_t stuck = 0;
    std::int64_t away = 0;
};

// What a process sends back: its counts, then each delivery's time.
struct Share {
    // The struct crosses the pipe as raw bytes, which works because both ends are the same
    // program. PlayShare fills it by position, so a new field must take the same place in both.
    // The fields ending in "imings" say how many floats follow.
    std::int64_t owed = 0;
    std::int64_t received = 0;
    std::int64_t failures = 0;
    std::int64_t rooms = 0;
    std::int64_t chatOwed = 0;
    std::int64_t chatReceived = 0;
    std::int64_t timings = 0;
    std::int64_t chatTimings = 0;
    std::int64_t cuts = 0;
    std::int64_t reconnected = 0;
    std::int64_t refunds = 0;
    std::int64_t paidTwice = 0;
    std::int64_t stuck = 0;
    std::int64_t away = 0;
    std::int64_t failedTries = 0;
    std::int64_t othersOwed = 0;
    std::int64_t othersReceived = 0;
    std::int64_t reconnectTimings = 0;
    std::int64_t othersTimings = 0;
};

// The body of a child process. It must not return, or the child would go on in RunLoad's loop and
// fork children of its own.
[[noreturn]] void PlayShare(LoadOptions options, const std::string& channel, int fd, int goFd) {
    Http::UseNetwork(true);
    Run run(options, channel);
    run.Play(fd, goFd);
    LoadTally& tally = run.Tally();
    const Share share{tally.owed,
                      tally.received,
                      tally.failures,
                      run.Rooms(),
                      tally.chatOwed,
                      tally.chatReceived,
                      static_cast<std::int64_t>(tally.milliseconds.size()),
                      static_cast<std::int64_t>(tally.chatMilliseconds.size()),
                      tally.cuts,
                      tally.reconnected,
                      tally.refunds,
                      tally.paidTwice,
                      run.Stuck(),
                      run.Away(),
                      tally.failedTries,
                      tally.othersOwed,
                      tally.othersReceived,
                      static_cast<std::int64_t>(tally.reconnectMilliseconds.size()),
                      static_cast<std::int64_t>(tally.othersMilliseconds.size())};
    const auto writeFloats = [fd](const std::vector<float>& values) {
        return WriteAll(fd, values.data(), values.size() * sizeof(float));
    };
    // The four lists have no separators, so RunLoad must read them in exactly this order.
    const bool sent = WriteAll(fd, &share, sizeof share) && writeFloats(tally.milliseconds) &&
                      writeFloats(tally.chatMilliseconds) &&
                      writeFloats(tally.reconnectMilliseconds) &&
                      writeFloats(tally.othersMilliseconds);
    // Leaves without running exit handlers or flushing output buffers copied from the parent,
    // which would otherwise be written twice.
    _exit(sent ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

// A pipe may take only part of a large block, so the rest is offered again until all is gone.
// False means that an unknown part was written.
bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// False also when the other end closes before the full size has come, which is how the parent
// notices a child that died; the data may then be partly filled.
bool ReadAll(int fd, void* data, std::size_t size) {
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// Raises the soft limit on open files to the hard one, which needs no privilege. Forked children
// inherit it, so it has to be called before RunLoad; a failure leaves the limit as it was.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Takes the value at the rounded-down position and reorders the list on the way. For 1, 2, 3, 4
// and a fraction of 0.5, position 1.5 becomes 1 and the result is 2; a fraction of 1 gives the
// largest. The fraction must lie between 0 and 1, and an empty list gives 0.
float Percentile(std::vector<float>& values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const auto at = values.begin() +
                    static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

LoadOutcome RunLoad(const LoadOptions& given) {
    LoadOptions options = given;
    // Every process times against one start, so that a chat message's time means the same to all.
    LoadClock::Now();
    // Counting the runs gives each one in this process its own channel, so that messages of an
    // earlier run are not heard in the next.
    static int runs = 0;
    const std::string channel =
        "load-world-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
    std::vector<std::pair<pid_t, int>> shares;
    std::vector<int> goes;
    LoadOutcome outcome;
    outcome.clients = options.clients / 2 * 2;
    for (int share = 0; share < options.processes; ++share) {
        int ends[2];
        int go[2];
        if (pipe(ends) != 0 || pipe(go) != 0) {
            outcome.complete = false;
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            close(go[1]);
            options.share = share;
            PlayShare(options, channel, ends[1], go[0]);
        }
        // The parent's copy of the writing end has to go before the next fork. If it stayed open,
        // reading from a child that died would wait for ever instead of meeting the end of the
        // pipe.
        close(ends[1]);
        close(go[0]);
        shares.emplace_back(child, ends[0]);
        goes.push_back(go[1]);
    }
    // Waits for every child in turn. One that died ends its read as well, so it cannot hold up the
    // rest; its missing Share marks the run incomplete later.
    for (const auto& [child, fd] : shares) {
        char ready = 0;
        ReadAll(fd, &ready, 1);
    }
    for (int go : goes) {
        WriteAll(go, "g", 1);
        close(go);
    }
    // Halfway through the window every room is held and busy; the kill comes when it is due.
    std::optional<Started> victim;
    if (options.killAt >= 0) {
        // If the server can't be inspected, the run is marked incomplete and goes through its
        // window without a kill.
        victim = Inspect(options.servers.front());
        outcome.complete = outcome.complete && victim.has_value();
    }
    const double opened = LoadClock::Seconds();
    bool measured = false;
    while (LoadClock::Seconds() - opened < options.seconds) {
        const double now = LoadClock::Seconds() - opened;
        if (!measured && now >= options.seconds / 2) {
            outcome.serverMegabytes = ServerMegabytes(options.servers);
            measured = true;
        }
        // The negative killedAt stands for "not yet", so the kill happens once. A killAt beyond
        // the window's length is never reached.
        if (victim && outcome.killedAt < 0 && now >= options.killAt) {
            const Restart restart = KillAndRestart(*victim, options.downSeconds, options.restartLog,
                                                   options.servers.front());
            outcome.killedAt = restart.killedAt - opened;
            outcome.downFor = restart.backAt - restart.killedAt;
            outcome.complete = outcome.complete && restart.pid > 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    LoadTally total;
    for (const auto& [child, fd] : shares) {
        Share share;
        if (!ReadAll(fd, &share, sizeof share)) {
            outcome.complete = false;
            close(fd);
            waitpid(child, nullptr, 0);
            continue;
        }
        std::vector<float> timings(static_cast<std::size_t>(share.timings));
        std::vector<float> chatTimings(static_cast<std::size_t>(share.chatTimings));
        std::vector<float> reconnectTimings(static_cast<std::size_t>(share.reconnectTimings));
        std::vector<float> othersTimings(static_cast<std::size_t>(share.othersTimings));
        const auto readFloats = [fd](std::vector<float>& values) {
            return ReadAll(fd, values.data(), values.size() * sizeof(float));
        };
        // The reads come before the old value of complete on purpose. Were it tested first, one
        // earlier failure would leave the later children's floats unread, and the zeros their
        // lists were created with would enter the totals.
        outcome.complete = readFloats(timings) && readFloats(chatTimings) &&
                           readFloats(reconnectTimings) && readFloats(othersTimings) &&
                           outcome.complete;
        total.reconnectMilliseconds.insert(total.reconnectMilliseconds.end(),
                                           reconnectTimings.begin(), reconnectTimings.end());
        total.othersMilliseconds.insert(total.othersMilliseconds.end(), othersTimings.begin(),
                                        othersTimings.end());
        outcome.cuts += share.cuts;
        outcome.reconnected += share.reconnected;
        outcome.refunds += share.refunds;
        outcome.paidTwice += share.paidTwice;
        outcome.stuck += share.stuck;
        outcome.away += share.away;
        outcome.failedTries += share.failedTries;
        outcome.othersOwed += share.othersOwed;
        outcome.othersReceived += share.othersReceived;
        total.chatMilliseconds.insert(total.chatMilliseconds.end(), chatTimings.begin(),
                                      chatTimings.end());
        total.milliseconds.insert(total.milliseconds.end(), timings.begin(), timings.end());
        outcome.owed += share.owed;
        outcome.received += share.received;
        outcome.failures += static_cast<int>(share.failures);
        outcome.chatOwed += share.chatOwed;
        outcome.chatReceived += share.chatReceived;
        outcome.rooms += static_cast<int>(share.rooms);
        close(fd);
        // Only after reading: a child with more timings than the pipe holds can't exit until the
        // parent has taken them.
        waitpid(child, nullptr, 0);
    }
    // The rooms' figures alone, then the world channel's, then all of them together.
    outcome.roomDelivery = {Percentile(total.milliseconds, 0.5),
                            Percentile(total.milliseconds, 0.99)};
    outcome.reconnect = {Percentile(total.reconnectMilliseconds, 0.5),
                         Percentile(total.reconnectMilliseconds, 0.99)};
    outcome.reconnectMost = Percentile(total.reconnectMilliseconds, 1.0);
    outcome.othersDelivery = {Percentile(total.othersMilliseconds, 0.5),
                              Percentile(total.othersMilliseconds, 0.99)};
    outcome.chatDelivery = {Percentile(total.chatMilliseconds, 0.5),
                            Percentile(total.chatMilliseconds, 0.99)};
    // This is the rooms' own list under another name, so adding the chat timings changes it; the
    // rooms' percentiles have to be taken before.
    std::vector<float>& all = total.milliseconds;
    all.insert(all.end(), total.chatMilliseconds.begin(), total.chatMilliseconds.end());
    outcome.allDelivery = {Percentile(all, 0.5), Percentile(all, 0.99)};
    return outcome;
}
