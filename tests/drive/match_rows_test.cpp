#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "drive/commands/match_rows.h"

namespace {

std::vector<std::string> Names(const std::vector<RowFigures>& rows) {
    std::vector<std::string> names;
    for (const RowFigures& row : rows) {
        names.push_back(row.name + " " + row.wave + " " + row.waveTime);
    }
    return names;
}

// Each step the rows as the match shows them, and what a trace of them must call new.
TEST(MatchRows, ReportsAPilotsNewFiguresWhicheverRowShowsThem) {
    struct Step {
        std::vector<RowFigures> rows;
        std::vector<std::string> changed;
    };
    const std::vector<Step> steps = {
        {{{"Ann", "W: 04", "T: 05"}, {"Bob", "W: 04", "T: 06"}, {"Cy", "W: 03", "T: 09"}},
         {"Ann W: 04 T: 05", "Bob W: 04 T: 06", "Cy W: 03 T: 09"}},
        {{{"Ann", "W: 04", "T: 05"}, {"Bob", "W: 04", "T: 07"}, {"Cy", "W: 03", "T: 09"}},
         {"Bob W: 04 T: 07"}},
        // Ann leaves and the rows below close up: Bob and Cy move, and nothing of theirs is new.
        {{{"Bob", "W: 04", "T: 07"}, {"Cy", "W: 03", "T: 09"}}, {}},
        {{{"Bob", "W: 04", "T: 07"}, {"Cy", "W: 04", "T: 00"}}, {"Cy W: 04 T: 00"}},
        // Two pilots swap rows.
        {{{"Cy", "W: 04", "T: 00"}, {"Bob", "W: 04", "T: 07"}}, {}},
    };
    MatchRows rows;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        EXPECT_THAT(Names(rows.Changed(steps[at].rows)),
                    testing::ElementsAreArray(steps[at].changed))
            << "step " << at;
    }
}

}  // namespace
