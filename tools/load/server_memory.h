// How much memory the servers on this machine hold, found through the ports they listen on.
#pragma once

#include <string>
#include <vector>

// The ids of the processes on this machine that listen on those ws://HOST:PORT addresses.
std::vector<int> ServerProcesses(const std::vector<std::string>& servers);

// The resident memory, in MB, of the processes listening on those ws://HOST:PORT addresses; 0
// when none is found here (a server on another machine).
double ServerMegabytes(const std::vector<std::string>& servers);
