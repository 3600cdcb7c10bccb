/*
 * Plays a crowd of chat users against the servers, spread over forked processes, and counts which
 * messages reached whom. RunCrowd forks the shares, waits until each has reported ready, lets them
 * all go at once, and may kill and restart the first server while they talk. Inside a share, Crowd
 * turns one single-threaded loop that receives, starts users, reconnects them and publishes, while
 * the CrowdUser callbacks write into one tally shared by that process. After a quiet drain, the
 * share sends its tally through a pipe as a header followed by lists. RunCrowd then adds the
 * shares together and compares what was received with what every group's members were owed.
 */
#include "chat_crowd.h"

#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <unordered_map>

#include "engine/net/chat_client.h"
#include "engine/net/http.h"
#include "engine/net/net_clients.h"
#include "engine/net/web_socket.h"
#include "load_players.h"
#include "load_run.h"
#include "server_memory.h"
#include "server_restart.h"

namespace {

constexpr const char* APP_ID = "vexmoor-load";
constexpr const char* VERSION = "crowd";
constexpr int HISTORY = ChatClient::MAX_HISTORY;
// The rows a world or clan view keeps.
constexpr std::size_t VIEW_ROWS = 30;
// What a user remembers having been shown, so that the history after a reconnect is not counted
// as a second delivery of what arrived before it.
constexpr std::size_t REMEMBERED = 128;
// After a lost connection the game asks the player, who taps to connect again: a second and a
// few more.
constexpr double RECONNECT_SECONDS = 1;
constexpr double RECONNECT_SPREAD_SECONDS = 2;
// After the window the users keep receiving and reconnecting for this long without talking, so
// that late messages and the history after a reconnect still count as delivered.
constexpr double DRAIN_SECONDS = 5;
// The first few messages a process sees twice are described.
constexpr std::int64_t SHOWN_DUPLICATES = 3;
constexpr double MEMORY_EVERY_SECONDS = 5;
// A message can wait about this long before the loop looks for it, so the pause is part of the
// measured delivery times.
constexpr auto LOOP_PAUSE = std::chrono::microseconds(500);

// Each run talks on channels of its own: a message is known by its sender's number and count, so
// the history that an earlier run left in a shared Redis would look like this run's messages.
std::string GroupChannel(int run, int group) {
    // Run 4711 and group 3 give "crowd-4711-world-03".
    return fmt::format("crowd-{}-world-{:02}", run, group);
}

// A message that left in the window, and where.
struct Sent {
    std::int64_t id = 0;
    std::int32_t group = 0;
    // In 32 bits this reaches about 2147 seconds, which bounds how long a run can be.
    std::int32_t sentAt = 0;  // LoadClock microseconds.
};

// One entry of a share's receivedBy map, flattened so that it can go through the pipe as plain
// bytes: a message and how many of that share's users got it.
struct Received {
    std::int64_t id = 0;
    std::int32_t users = 0;
};

// What one process counts. Its users all write here by reference without a lock, since their
// callbacks and the loop run on the same thread.
struct CrowdTally {
    std::vector<Sent> sent;
    std::unordered_map<std::int64_t, std::int32_t> receivedBy;
    std::vector<float> liveMilliseconds;
    std::vector<float> reconnectMilliseconds;
    std::int64_t fromHistory = 0;
    std::int64_t duplicates = 0;
    std::int64_t losses = 0;       // Connections lost once made.
    std::int64_t failedTries = 0;  // Connections that failed before they were made.
    // LoadClock microseconds, or -1 while nobody has come back.
    std::int32_t lastBackAt = -1;  // When the last user who lost its connection was back.
    std::int32_t away = 0;         // Users without a connection at the end.
};

// One player on one group's channel. It goes from connecting to connected to subscribed, and a
// lost or failed connection sends it back to wait for retryAt. The view is what the current
// connection has shown, while remembered, counter and lostAt outlive connections.
class CrowdUser : public ChatListener {
public:
    // The channel is built from the member group, so group has to stay declared before channel.
    // Seeding by number gives each user its own row of reconnect delays, the same in another run.
    CrowdUser(int run, int number, int groups, std::string server, CrowdTally& tally)
        : number(number),
          group(number % groups),
          channel(GroupChannel(run, group)),
          server(std::move(server)),
          tally(tally),
          random(static_cast<std::uint32_t>(number)) {}

    void Start(double now) { Connect(now); }

    // Connects again once the player would have tapped the reconnect dialog.
    void Advance(double now) {
        // The retry time is cleared before connecting, so that a new one set by a callback during
        // Connect is kept.
        if (retryAt >= 0 && now >= retryAt) {
            retryAt = -1;
            Connect(now);
        }
    }

    bool IsReady() const { return subscribed; }
    bool IsAway() const { return !subscribed; }

    void Publish(bool inWindow) {
        // The sender's number sits above 24 bits of count, so ids differ across users and
        // processes without any talk between them, as long as a user sends fewer than 16777216
        // messages. User 5's third message is 5 * 16777216 + 3 = 83886083.
        const std::int64_t id = (static_cast<std::int64_t>(number) << 24) | ++counter;
        const std::int32_t now = LoadClock::Now();
        // The text is a mark, the id and the send time, such as "w 83886083 12500000". Receivers
        // need nothing else to tell whether it counts and how long it took. Only a message that
        // the client accepted is recorded as sent, so a refused one is owed to nobody.
        if (client->Publish(channel, fmt::format("{} {} {}", inWindow ? 'w' : '-', id, now)) &&
            inWindow) {
            tally.sent.push_back({id, group, now});
        }
    }

    void OnConnected() override {
        connected = true;
        // The view is emptied before the subscription brings the history again, as the game's
        // chat panel does each time it connects.
        view.clear();
        // Taken before the request goes out: Take treats what was sent earlier than this as
        // history and the rest as live.
        subscribeAskedAt = LoadClock::Now();
        client->Subscribe({channel}, HISTORY);
    }

    void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {
        subscribed = true;
        // The outage ends with the subscription and not with the connection, because only then can
        // messages arrive again. A first subscription without an earlier failure has lostAt at -1
        // and adds no figure.
        if (lostAt >= 0) {
            const std::int32_t now = LoadClock::Now();
            tally.reconnectMilliseconds.push_back(static_cast<float>(now - lostAt) / 1000.0f);
            tally.lastBackAt = std::max(tally.lastBackAt, now);
            lostAt = -1;
        }
    }

    void OnDisconnected() override {
        const std::int32_t now = LoadClock::Now();
        if (connected) {
            ++tally.losses;
        } else {
            ++tally.failedTries;
        }
        // Failed retries keep the first time, so the reconnect figure covers the whole outage and
        // not just its last attempt.
        if (lostAt < 0) {
            lostAt = now;
        }
        connected = false;
        subscribed = false;
        // The random part keeps users who were cut off together from all returning in the same
        // instant. A connection lost at 20 s is tried again between 21 s and 23 s.
        std::uniform_real_distribution<double> spread(0, RECONNECT_SPREAD_SECONDS);
        retryAt = now / 1e6 + RECONNECT_SECONDS + spread(random);
    }

    void OnPublicMessages(const std::string&, const std::vector<std::string>&,
                          const std::vector<std::string>& messages,
                          const std::vector<std::int64_t>&) override {
        // One reading serves the whole batch, as its messages arrived together.
        const std::int32_t now = LoadClock::Now();
        for (const std::string& text : messages) {
            Take(text, now);
        }
    }

private:
    void Connect(double) {
        // Like the game, each connection is a new client.
        ++connections;
        // This destroys the previous client. OnDisconnected therefore only notes a retry time and
        // leaves the connecting to Advance, so that a client is not destroyed inside its own
        // callback.
        client = std::make_unique<ChatClient>(*this);
        client->Connect(server, APP_ID, VERSION, fmt::format("C{:09}crowd {}", number, number),
                        fmt::format("crowd proof of C{:09}", number));
    }

    void Take(const std::string& text, std::int32_t now) {
        std::int64_t id = 0;
        std::int32_t sentAt = 0;
        const char* end = text.data() + text.size();
        // Skips the mark and the space after it. The smaller of 2 and the size keeps the start
        // within a shorter text.
        const auto idRead =
            std::from_chars(text.data() + std::min<std::size_t>(2, text.size()), end, id);
        // The shortest text that fits is "w 1 2", five characters. The check for the end comes
        // before the step over the space, so reading never starts past the text. Anything that
        // does not parse is ignored.
        if (text.size() < 5 || idRead.ec != std::errc() || idRead.ptr == end ||
            std::from_chars(idRead.ptr + 1, end, sentAt).ec != std::errc()) {
            return;
        }
        // The view's rule: a row for each message, the oldest going past 30.
        if (std::ranges::find(view, id) != view.end()) {
            // Only a repeat within the present view counts, for instance when a message comes both
            // live and in the history of the same connection. A repeat after a reconnect meets an
            // emptied view and is no duplicate.
            if (++tally.duplicates <= SHOWN_DUPLICATES) {
                fmt::print(stderr,
                           "user {} was shown message {} twice ({} rows, {} ms after it was "
                           "sent, {} ms after it subscribed, connection {})\n",
                           number, id, view.size(), (now - sentAt) / 1000,
                           (now - subscribeAskedAt) / 1000, connections);
            }
            return;
        }
        // Messages from outside the window take up rows too, so the view fills and drops rows as
        // it would in the game. They are left out only below, where deliveries are counted.
        view.push_back(id);
        if (view.size() > VIEW_ROWS) {
            view.pop_front();
        }
        if (text[0] != 'w' || std::ranges::find(remembered, id) != remembered.end()) {
            return;
        }
        remembered.push_back(id);
        if (remembered.size() > REMEMBERED) {
            remembered.pop_front();
        }
        ++tally.receivedBy[id];
        // With a subscription asked for at 9000000, a message sent at 8500000 came from the
        // history. One sent at 9100000 and taken at 9112000 was live and took 12 ms. History gets
        // no time, since it would measure the user's absence and not the delivery.
        if (sentAt >= subscribeAskedAt) {
            tally.liveMilliseconds.push_back(static_cast<float>(now - sentAt) / 1000.0f);
        } else {
            ++tally.fromHistory;
        }
    }

    int number;
    int group;
    std::string channel;
    std::string server;
    CrowdTally& tally;
    std::mt19937 random;
    std::unique_ptr<ChatClient> client;
    std::deque<std::int64_t> view;
    // Ids of window messages already counted for this user. Unlike the view it is not emptied on
    // connecting.
    std::deque<std::int64_t> remembered;
    bool connected = false;
    bool subscribed = false;
    std::int32_t subscribeAskedAt = 0;
    // When the current outage began, in LoadClock microseconds, or -1 when there is none.
    std::int32_t lostAt = -1;
    // When to connect again, in LoadClock seconds, or -1 when no retry is due.
    double retryAt = -1;
    std::int32_t counter = 0;
    int connections = 0;
};

// What a process of the crowd sends back, followed by its lists.
struct ShareHeader {
    std::int64_t fromHistory = 0;
    std::int64_t duplicates = 0;
    std::int64_t losses = 0;
    std::int64_t failedTries = 0;
    // These four counts are the lengths of the lists that follow the header, in the same order;
    // the reader sizes its vectors by them.
    std::int64_t sent = 0;
    std::int64_t received = 0;
    std::int64_t live = 0;
    std::int64_t reconnects = 0;
    std::int32_t lastBackAt = -1;
    std::int32_t away = 0;
};

// Copies the elements as raw bytes, so T may hold no pointers or containers. Both ends are the
// same program after a fork and agree on the layout.
template <typename T>
bool WriteList(int fd, const std::vector<T>& list) {
    return WriteAll(fd, list.data(), list.size() * sizeof(T));
}

template <typename T>
bool ReadList(int fd, std::vector<T>& list, std::int64_t count) {
    list.resize(static_cast<std::size_t>(count));
    return ReadAll(fd, list.data(), list.size() * sizeof(T));
}

// One process's share of the users and the loop that drives them.
class Crowd {
public:
    // Deals the users out in turn: of 10 users in 4 processes, share 1 takes 1, 5 and 9. Servers
    // are dealt by the user's number as well, so the list of servers must not be empty.
    explicit Crowd(const CrowdOptions& options) : options(options) {
        for (int number = options.share; number < options.users; number += options.processes) {
            users.push_back(std::make_unique<CrowdUser>(
                options.run, number, options.groups,
                options.servers[static_cast<std::size_t>(number) % options.servers.size()], tally));
        }
    }

    // Runs the phases in order: connect everybody or reach the setup limit, report ready, talk
    // uncounted until the go, talk through the window, then drain. It returns early if the ready
    // byte cannot be written.
    void Play(int resultFd, int goFd) {
        // This local hides the member of the same name, which counts the users started so far.
        double started = LoadClock::Seconds();
        while (!AllReady() && LoadClock::Seconds() - started < options.setupLimitSeconds) {
            Turn(false, false);
        }
        const char ready = 'r';
        if (write(resultFd, &ready, 1) != 1) {
            return;
        }
        // The poll returns at once with 0 while no go has come. Talking already goes on here,
        // marked as outside the window, so the window opens on servers under load.
        for (pollfd go{.fd = goFd, .events = POLLIN}; poll(&go, 1, 0) == 0;) {
            Turn(false, true);
        }
        // What was lost before the window is not the window's.
        tally.reconnectMilliseconds.clear();
        // Duplicates are not reset, so one shown before the window still counts. A user who is
        // away at this moment keeps its lostAt, and its return falls into the window with the full
        // length of its absence.
        tally.losses = 0;
        tally.failedTries = 0;
        tally.lastBackAt = -1;
        started = LoadClock::Seconds();
        while (LoadClock::Seconds() - started < options.seconds) {
            Turn(true, true);
        }
        started = LoadClock::Seconds();
        while (LoadClock::Seconds() - started < DRAIN_SECONDS) {
            Turn(false, false);
        }
        tally.away = static_cast<std::int32_t>(
            std::ranges::count_if(users, [](const auto& user) { return user->IsAway(); }));
    }

    CrowdTally& Tally() { return tally; }

private:
    bool AllReady() const {
        return started == users.size() &&
               std::ranges::all_of(users, [](const auto& user) { return user->IsReady(); });
    }

    // Receiving comes first, so that users who have just lost or gained a connection are seen as
    // such by the steps below. The flush follows all the steps that may have something to send.
    void Turn(bool inWindow, bool talking) {
        const double now = LoadClock::Seconds();
        Http::Poll();
        NetClients::Receive();
        if (rampStarted < 0) {
            rampStarted = now;
        }
        // The ramp rate is for the whole crowd, so a process takes its part of it. At 200 a second
        // over 4 processes, 0.1 s gives 5 and the added 1 makes 6; that 1 lets the first user
        // start on the first turn.
        const auto due = static_cast<std::size_t>((now - rampStarted) * options.rampPerSecond /
                                                  options.processes) +
                         1;
        while (started < users.size() && started < due) {
            users[started++]->Start(now);
        }
        for (const auto& user : users) {
            user->Advance(now);
        }
        if (talking) {
            Talk(now, inWindow);
        }
        NetClients::Flush();
        std::this_thread::sleep_for(LOOP_PAUSE);
    }

    // This process's share of the messages, each from the next user who is there to send it.
    void Talk(double now, bool inWindow) {
        // The first call only starts the clock, so the time spent connecting owes no messages.
        if (lastTalk < 0) {
            lastTalk = now;
        }
        // Fractions carry over between turns. A rate of 100 over 4 processes is 25 a second here,
        // one message every 40 ms.
        owed += (now - lastTalk) * options.chatRate / options.processes;
        lastTalk = now;
        // Goes round the users at most once a turn, passing over those who are away, so it ends
        // even when nobody is ready.
        for (std::size_t tried = 0; owed >= 1 && tried < users.size(); ++tried) {
            CrowdUser& user = *users[nextSpeaker++ % users.size()];
            if (user.IsReady()) {
                user.Publish(inWindow);
                owed -= 1;
            }
        }
        // At most one message is carried over. If everybody is away and 7.5 are owed, 1 remains,
        // so the end of an outage does not bring a burst of overdue messages.
        owed = std::min(owed, 1.0);
    }

    const CrowdOptions& options;
    // Declared before the users, who hold references to it, so that it is destroyed after them.
    CrowdTally tally;
    std::vector<std::unique_ptr<CrowdUser>> users;
    std::size_t started = 0;
    std::size_t nextSpeaker = 0;
    double rampStarted = -1;
    double lastTalk = -1;
    double owed = 0;
};

// The child's whole life. It takes the options by value because Crowd keeps only a reference to
// them.
[[noreturn]] void PlayShare(CrowdOptions options, int fd, int goFd) {
    Http::UseNetwork(true);
    Crowd crowd(options);
    crowd.Play(fd, goFd);
    const CrowdTally& tally = crowd.Tally();
    std::vector<Received> received;
    received.reserve(tally.receivedBy.size());
    for (const auto& [id, users] : tally.receivedBy) {
        received.push_back({id, users});
    }
    const ShareHeader header{tally.fromHistory,
                             tally.duplicates,
                             tally.losses,
                             tally.failedTries,
                             static_cast<std::int64_t>(tally.sent.size()),
                             static_cast<std::int64_t>(received.size()),
                             static_cast<std::int64_t>(tally.liveMilliseconds.size()),
                             static_cast<std::int64_t>(tally.reconnectMilliseconds.size()),
                             tally.lastBackAt,
                             tally.away};
    const bool sent = WriteAll(fd, &header, sizeof header) && WriteList(fd, tally.sent) &&
                      WriteList(fd, received) && WriteList(fd, tally.liveMilliseconds) &&
                      WriteList(fd, tally.reconnectMilliseconds);
    // Leaves without running the exit handlers or writing out the output buffers that the child
    // inherited from its parent.
    _exit(sent ? EXIT_SUCCESS : EXIT_FAILURE);
}

struct Spreads {
    float p50 = 0;
    float p99 = 0;
    float most = 0;
};

// An empty list has no largest element to read, so its most stays 0.
Spreads SpreadOf(std::vector<float>& values) {
    Spreads spread{Percentile(values, 0.5), Percentile(values, 0.99), 0};
    if (!values.empty()) {
        spread.most = *std::ranges::max_element(values);
    }
    return spread;
}

}  // namespace

// True when every share's tally was read whole and no user was shown a message twice. Lost
// messages are printed but do not change the result.
bool RunCrowd(const CrowdOptions& given) {
    CrowdOptions options = given;
    // Set before the forks, so that all shares talk on the same channels.
    options.run = getpid();
    // Send times are compared with readings taken in other processes, so the clock is first read
    // before the forks, and the children inherit whatever that reading set up.
    LoadClock::Now();
    std::optional<Started> victim;
    if (options.killAt >= 0) {
        // A negative killAt means no kill. The first server is looked up before any load starts,
        // so a run that could not do its kill ends here.
        victim = Inspect(options.servers.front());
        if (!victim) {
            return false;
        }
    }
    std::vector<std::pair<pid_t, int>> shares;
    std::vector<int> goes;
    for (int share = 0; share < options.processes; ++share) {
        // The first pipe carries the ready byte and the tally from child to parent, the second the
        // go from parent to child.
        int ends[2];
        int go[2];
        if (pipe(ends) != 0 || pipe(go) != 0) {
            return false;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            close(go[1]);
            options.share = share;
            PlayShare(options, ends[1], go[0]);
        }
        // With the parent's copy of the writing end closed, a child that dies shows up as the end
        // of the pipe instead of a read that waits forever.
        close(ends[1]);
        close(go[0]);
        shares.emplace_back(child, ends[0]);
        goes.push_back(go[1]);
    }
    // Waits for the slowest share, so that the windows open together.
    for (const auto& [child, fd] : shares) {
        char ready = 0;
        ReadAll(fd, &ready, 1);
    }
    for (int go : goes) {
        WriteAll(go, "g", 1);
        close(go);
    }

    // The window: the servers' memory now and then, and the kill.
    const double opened = LoadClock::Seconds();
    double mostMegabytes = 0;
    double killedAt = -1;
    double backAt = -1;
    double nextLook = opened;
    while (LoadClock::Seconds() - opened < options.seconds) {
        const double now = LoadClock::Seconds();
        if (now >= nextLook) {
            mostMegabytes = std::max(mostMegabytes, ServerMegabytes(options.servers));
            nextLook = now + MEMORY_EVERY_SECONDS;
        }
        // killedAt doubles as the mark that the kill is done, so it happens once. No memory is
        // read until the restart call returns.
        if (victim && killedAt < 0 && now - opened >= options.killAt) {
            const Restart restart = KillAndRestart(*victim, options.downSeconds, options.restartLog,
                                                   options.servers.front());
            killedAt = restart.killedAt;
            backAt = restart.backAt;
            fmt::print(stderr,
                       "killed server {} at {:.1f} s, listening again as {} {:.2f} s later\n",
                       victim->pid, killedAt - opened, restart.pid, backAt - killedAt);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const double endMegabytes = ServerMegabytes(options.servers);

    bool complete = true;
    ShareHeader total;
    std::vector<Sent> sent;
    std::unordered_map<std::int64_t, std::int64_t> receivedBy;
    std::vector<float> live;
    std::vector<float> reconnects;
    for (const auto& [child, fd] : shares) {
        ShareHeader header;
        std::vector<Sent> theirSent;
        std::vector<Received> theirReceived;
        std::vector<float> theirLive;
        std::vector<float> theirReconnects;
        // The tally is read before the child is waited for: a child whose lists exceed what the
        // pipe holds cannot exit until somebody reads them.
        const bool read =
            ReadAll(fd, &header, sizeof header) && ReadList(fd, theirSent, header.sent) &&
            ReadList(fd, theirReceived, header.received) && ReadList(fd, theirLive, header.live) &&
            ReadList(fd, theirReconnects, header.reconnects);
        close(fd);
        waitpid(child, nullptr, 0);
        // A share that could not be read whole adds nothing to the totals, and the run counts as
        // incomplete.
        if (!read) {
            complete = false;
            continue;
        }
        total.fromHistory += header.fromHistory;
        total.duplicates += header.duplicates;
        total.losses += header.losses;
        total.failedTries += header.failedTries;
        total.away += header.away;
        total.lastBackAt = std::max(total.lastBackAt, header.lastBackAt);
        sent.insert(sent.end(), theirSent.begin(), theirSent.end());
        // A group's members are spread over the processes, so a message's receivers are summed
        // across shares.
        for (const Received& each : theirReceived) {
            receivedBy[each.id] += each.users;
        }
        live.insert(live.end(), theirLive.begin(), theirLive.end());
        reconnects.insert(reconnects.end(), theirReconnects.begin(), theirReconnects.end());
    }

    // Every member of a group is owed each of its messages, live or from the history.
    std::vector<std::int64_t> members(static_cast<std::size_t>(options.groups));
    // Uses the same remainder as CrowdUser: 10 users in 4 groups give 3, 3, 2 and 2 members.
    for (int number = 0; number < options.users; ++number) {
        ++members[static_cast<std::size_t>(number % options.groups)];
    }
    // Around the kill: from a second before it until the last user was back.
    const double outageFrom = killedAt - 1;
    // backAt is in seconds and lastBackAt in microseconds. With a kill at 30 s, the server back at
    // 32.5 s and the last user at 34200000, the span is 29 s to 35.2 s.
    const double outageTo = std::max(backAt, total.lastBackAt / 1e6) + 1;
    std::int64_t owed = 0, delivered = 0, owedAround = 0, deliveredAround = 0, sentAround = 0;
    for (const Sent& each : sent) {
        // The sender is a member too, so its own message is owed to it as well.
        const std::int64_t due = members[static_cast<std::size_t>(each.group)];
        // An id that nobody received reads as 0. The cap keeps a surplus on one message from
        // hiding a loss on another.
        const std::int64_t got = std::min(receivedBy[each.id], due);
        owed += due;
        delivered += got;
        if (killedAt >= 0 && each.sentAt / 1e6 >= outageFrom && each.sentAt / 1e6 <= outageTo) {
            ++sentAround;
            owedAround += due;
            deliveredAround += got;
        }
    }
    const Spreads delivery = SpreadOf(live);
    const Spreads back = SpreadOf(reconnects);
    if (killedAt >= 0) {
        fmt::print(stderr,
                   "around the kill ({:.1f} s to {:.1f} s): {} messages, owed {}, delivered {}, "
                   "{} of them from the history\n",
                   outageFrom - opened, outageTo - opened, sentAround, owedAround, deliveredAround,
                   total.fromHistory);
    }
    fmt::print(
        "crowd: users={} groups={} messages={} owed={} delivered={} lost={} lost_around_kill={} "
        "duplicates={} lost_connections={} failed_tries={} away_at_end={} reconnect_p50_ms={:.0f} "
        "reconnect_p99_ms={:.0f} reconnect_max_ms={:.0f} p50_ms={:.2f} p99_ms={:.2f} "
        "server_rss_mb={:.0f} server_rss_most_mb={:.0f}\n",
        options.users, options.groups, sent.size(), owed, delivered, owed - delivered,
        owedAround - deliveredAround, total.duplicates, total.losses, total.failedTries, total.away,
        back.p50, back.p99, back.most, delivery.p50, delivery.p99, endMegabytes,
        std::max(mostMegabytes, endMegabytes));
    return complete && total.duplicates == 0;
}
