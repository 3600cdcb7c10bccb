// vexmoor-hostile --server URL SCRIPT
// A player that does not play fair: it meets honest players through a real server, by hand, in a
// match room and in the chat, and sends them what the game never would. The script says when and
// what, a command a line:
//
//   as ID NAME               who it is (a 10-character id, a name that may hold anything)
//   target ID                the honest player's chat id, for private texts
//   match ROOM               sits down in the named room as soon as it is there
//   open ROOM                opens the named room for two, as its master
//   quick FILTER             takes a random room for two with that filter, as quick play does
//   chat CHANNEL             joins the chat and reads that channel
//   until full|levels|playing|gone|subscribed|challenge [SECONDS]
//                            a second player came in; the master's waves came; both loaded;
//                            the other left; the channel is read; a challenge was heard
//   wait SECONDS
//   attack match|chat NAME...   sends those attacks (`--list` names them)
//   say TEXT...              a well made chat text to the channel, for the others to wait on
//   leave match|chat
//   expect seated            fails unless it still holds its room seat
//
// It exits with 0 once the script is done, or 1 with the line that failed.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "attacks.h"
#include "engine/net/http.h"
#include "engine/net/web_socket.h"

namespace {

constexpr double DEFAULT_LIMIT_SECONDS = 120;
constexpr auto LOOP_PAUSE = std::chrono::milliseconds(2);

struct Failure {
    std::string why;
};

class Script {
public:
    explicit Script(WebAddress server) : server(std::move(server)) {}

    void Run(std::istream& lines) {
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::istringstream words(line);
            std::vector<std::string> command;
            for (std::string word; words >> word;) {
                command.push_back(word);
            }
            if (command.empty() || command[0].starts_with('#')) {
                continue;
            }
            fmt::print("{}\n", line);
            std::fflush(stdout);
            try {
                Do(command, line);
            } catch (const Failure& failure) {
                throw Failure{fmt::format("line {}: {}: {}", number, line, failure.why)};
            }
        }
        // What the last command sent leaves before the end.
        Step(0.5);
    }

private:
    void Do(const std::vector<std::string>& command, const std::string& line) {
        const std::string& verb = command[0];
        const auto word = [&](std::size_t at) -> const std::string& {
            if (at >= command.size()) {
                throw Failure{"a word is missing"};
            }
            return command[at];
        };
        if (verb == "as") {
            id = word(1);
            name = word(2);
        } else if (verb == "target") {
            peers.target = word(1);
        } else if (verb == "match") {
            peers.match.emplace(server, id, name);
            peers.match->Join(word(1));
        } else if (verb == "open") {
            peers.match.emplace(server, id, name);
            peers.match->Create(word(1));
        } else if (verb == "quick") {
            peers.match.emplace(server, id, name);
            peers.match->JoinRandom(std::stoi(word(1)));
        } else if (verb == "chat") {
            peers.chat.emplace(server, id + name, word(1));
        } else if (verb == "until") {
            const double limit = command.size() > 2 ? std::stod(command[2]) : DEFAULT_LIMIT_SECONDS;
            Until(word(1), limit);
        } else if (verb == "wait") {
            Step(std::stod(word(1)));
        } else if (verb == "attack") {
            const bool inMatch = word(1) == "match";
            if (inMatch ? !peers.match : !peers.chat) {
                throw Failure{"that side is not joined"};
            }
            for (std::size_t at = 2; at < command.size(); ++at) {
                Send(inMatch ? MatchAttacks() : ChatAttacks(), command[at]);
            }
        } else if (verb == "say") {
            if (!peers.chat) {
                throw Failure{"the chat is not joined"};
            }
            const std::string text = line.substr(line.find("say") + 4);
            peers.chat->Publish(ChatRecord(text));
            Step(0.1);
        } else if (verb == "leave") {
            if (word(1) == "match" && peers.match) {
                peers.match->Leave();
            } else if (word(1) == "chat" && peers.chat) {
                peers.chat->Leave();
            }
            Step(0.2);
        } else if (verb == "expect" && word(1) == "seated") {
            if (!peers.match || !peers.match->InRoom()) {
                throw Failure{peers.match ? "lost its seat: " + peers.match->Failure()
                                          : "never sat down"};
            }
        } else {
            throw Failure{"no such command"};
        }
    }

    void Send(std::span<const Attack> attacks, const std::string& wanted) {
        for (const Attack& attack : attacks) {
            if (attack.name == wanted) {
                attack.send(peers);
                // Each burst leaves before the next is made.
                Step(0.1);
                return;
            }
        }
        throw Failure{"no attack called " + wanted};
    }

    bool Holds(const std::string& what) const {
        const MatchPeer* match = peers.match ? &*peers.match : nullptr;
        if (what == "full") {
            return match && match->IsFull();
        }
        if (what == "levels") {
            return match && match->HasLevels();
        }
        if (what == "playing") {
            return match && match->IsPlaying();
        }
        if (what == "gone") {
            return match && match->OtherLeft();
        }
        if (what == "subscribed") {
            return peers.chat && peers.chat->IsReady();
        }
        if (what == "challenge") {
            if (!peers.chat) {
                return false;
            }
            for (const ChatPeer::Heard& heard : peers.chat->HeardTexts()) {
                if (heard.sender != peers.chat->Identity() &&
                    heard.text.find("RaisePWM") != std::string::npos) {
                    return true;
                }
            }
            return false;
        }
        throw Failure{"nothing to wait for called " + what};
    }

    void Until(const std::string& what, double limit) {
        const double end = Wire::Seconds() + limit;
        while (!Holds(what)) {
            if (peers.match && !peers.match->Failure().empty()) {
                throw Failure{peers.match->Failure()};
            }
            if (peers.chat && !peers.chat->Failure().empty()) {
                throw Failure{peers.chat->Failure()};
            }
            if (Wire::Seconds() > end) {
                throw Failure{fmt::format("it did not come in {} s", limit)};
            }
            StepOnce();
        }
    }

    void Step(double seconds) {
        const double end = Wire::Seconds() + seconds;
        do {
            StepOnce();
        } while (Wire::Seconds() < end);
    }

    void StepOnce() {
        Http::Poll();
        if (peers.match) {
            peers.match->Advance();
            peers.match->Flush();
        }
        if (peers.chat) {
            peers.chat->Advance();
            peers.chat->Flush();
        }
        std::this_thread::sleep_for(LOOP_PAUSE);
    }

    WebAddress server;
    std::string id = "HOSTILE001";
    std::string name = "Raider";
    Peers peers;
};

void List() {
    for (const auto& [side, attacks] :
         {std::pair{"match", MatchAttacks()}, std::pair{"chat", ChatAttacks()}}) {
        for (const Attack& attack : attacks) {
            fmt::print("{} {:<18} {}\n", side, attack.name, attack.what);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Meets honest players through a server and sends them what the game never would.",
                 "vexmoor-hostile");
    std::string url;
    std::string script;
    bool list = false;
    app.add_option("--server", url, "The server, ws://host:port");
    app.add_option("script", script, "What to do, a command a line");
    app.add_flag("--list", list, "Names the attacks");
    CLI11_PARSE(app, argc, argv);
    if (list) {
        List();
        return 0;
    }
    WebAddress server;
    if (!WebAddress::Parse(url, server)) {
        std::cerr << "vexmoor-hostile: --server ws://host:port is needed\n";
        return 2;
    }
    std::ifstream lines(script);
    if (!lines) {
        std::cerr << "vexmoor-hostile: cannot read " << script << "\n";
        return 2;
    }
    Http::UseNetwork(true);
    try {
        Script(server).Run(lines);
    } catch (const Failure& failure) {
        std::cerr << "vexmoor-hostile: " << failure.why << "\n";
        return 1;
    }
    return 0;
}
