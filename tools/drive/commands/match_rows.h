// What the other pilots' rows of a match show, followed from step to step by pilot rather than by
// row. When a pilot leaves, the rows below its own close up, so a row can come to show another
// pilot whose figures are not new at all; only a pilot's own figures changing is news.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

struct RowFigures {
    std::string name;
    std::string wave;
    std::string waveTime;
};

class MatchRows {
public:
    // The rows that show a pilot now, in their order (a seat left empty is not among them).
    // Returns those whose pilot shows other figures than it showed the last time, a pilot not
    // seen before included.
    std::vector<RowFigures> Changed(std::span<const RowFigures> rows);

private:
    struct Figures {
        std::string wave;
        std::string waveTime;
        bool operator==(const Figures&) const = default;
    };
    std::map<std::string, Figures> shown;
};
