#include "engine/net/net_clients.h"

#include <map>
#include <vector>

namespace {

struct Registry {
    int lastId = 0;
    std::map<int, NetClients::Entry> entries;
};

// Never destroyed, for the same reason as the sockets' service: a static client may leave last.
Registry& Clients() {
    static Registry& registry = *new Registry;
    return registry;
}

// A client may come or go while another's report is heard, so each pass walks a copy of the ids.
template <class Call>
void ForEach(Call call) {
    std::vector<int> ids;
    for (const auto& [id, entry] : Clients().entries) {
        ids.push_back(id);
    }
    for (int id : ids) {
        const auto found = Clients().entries.find(id);
        if (found != Clients().entries.end()) {
            call(found->second);
        }
    }
}

}  // namespace

void NetClients::Receive() {
    ForEach([](const Entry& entry) { entry.receive(); });
}

void NetClients::Flush() {
    ForEach([](const Entry& entry) { entry.flush(); });
}

int NetClients::Add(Entry entry) {
    const int id = ++Clients().lastId;
    Clients().entries.emplace(id, std::move(entry));
    return id;
}

void NetClients::Remove(int id) {
    Clients().entries.erase(id);
}
