// Runs the test clan server in the foreground until it is stopped, for journeys that play against
// it. It prints its address once it accepts requests.
#include <csignal>
#include <cstdio>

#include "support/clan_stand_in.h"

int main() {
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    const ClanStandIn standIn;
    std::printf("listening on %s\n", standIn.Host().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopping, &signal);
    return 0;
}
