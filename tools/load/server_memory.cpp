/*
 * Goes from addresses to memory by way of the kernel's /proc files. Each address gives a port, the
 * TCP tables give the inodes of the sockets listening on it, and the processes whose open
 * descriptors link to one of those inodes are the servers. Their resident sizes are then summed.
 * An address that doesn't parse adds no inodes.
 */
#include "server_memory.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/net/web_socket.h"

namespace {

constexpr std::string_view LISTENING_STATE = "0A";

// The socket inodes listening on the port, from the kernel's tables.
std::set<std::string> ListeningInodes(int port) {
    std::set<std::string> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        // The first line of each table holds column headings.
        std::getline(file, line);
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
                timeout >> inode;
            const std::size_t colon = local.rfind(':');
            if (colon == local.npos || state != LISTENING_STATE) {
                continue;
            }
            // The port is in hexadecimal after the last colon: a local field ending in ":1F90" is
            // port 8080.
            if (std::stoi(local.substr(colon + 1), nullptr, 16) == port) {
                // Spelled as the links under /proc/PID/fd read, so the two can be compared as
                // plain strings.
                inodes.insert("socket:[" + inode + "]");
            }
        }
    }
    return inodes;
}

double ResidentMegabytes(const std::filesystem::path& process) {
    std::ifstream status(process / "status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            // The kernel gives this figure in kB: 204800 becomes 200.
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

}  // namespace

std::vector<int> ServerProcesses(const std::vector<std::string>& servers) {
    std::set<std::string> inodes;
    for (const std::string& server : servers) {
        WebAddress address;
        if (WebAddress::Parse(server, address)) {
            inodes.merge(ListeningInodes(address.port));
        }
    }
    std::vector<int> found;
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = process.path().filename();
        // Only the all-digit names in /proc are processes.
        if (name.find_first_not_of("0123456789") != name.npos) {
            continue;
        }
        // If the folder can't be opened, the iterator starts at its end and the process is passed
        // over.
        for (const auto& descriptor :
             std::filesystem::directory_iterator(process.path() / "fd", error)) {
            std::error_code unreadable;
            const auto target = std::filesystem::read_symlink(descriptor.path(), unreadable);
            if (!unreadable && inodes.contains(target.string())) {
                found.push_back(std::stoi(name));
                // One match is enough; going on would list a process twice if it listens on both
                // IPv4 and IPv6.
                break;
            }
        }
    }
    return found;
}

double ServerMegabytes(const std::vector<std::string>& servers) {
    double megabytes = 0;
    for (const int process : ServerProcesses(servers)) {
        megabytes += ResidentMegabytes(std::filesystem::path("/proc") / std::to_string(process));
    }
    return megabytes;
}
