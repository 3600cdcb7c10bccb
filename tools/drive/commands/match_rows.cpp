/*
 * Compares each pilot's figures with those remembered under its name, returns the rows that differ
 * and remembers the new figures for the next call.
 */
#include "drive/commands/match_rows.h"

std::vector<RowFigures> MatchRows::Changed(std::span<const RowFigures> rows) {
    std::vector<RowFigures> changed;
    for (const RowFigures& row : rows) {
        Figures now{row.wave, row.waveTime};
        auto [at, added] = shown.try_emplace(row.name, now);
        // A pilot just added already holds the same figures as now, so only the added flag reports
        // it.
        if (added || at->second != now) {
            at->second = std::move(now);
            changed.push_back(row);
        }
    }
    return changed;
}
