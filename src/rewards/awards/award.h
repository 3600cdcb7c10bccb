// The gifts that arrive from outside the game: a titled award of up to three sets of goods, and the
// prize for a rank in an event.
#pragma once

#include <string>

struct Award {
    std::string Tit;
    /// Each set is a JSON object, or empty.
    std::string Set1;
    std::string Set2;
    std::string Set3;
};

struct AwardEvent {
    int Gold = 0;
    int Crytals = 0;
};
