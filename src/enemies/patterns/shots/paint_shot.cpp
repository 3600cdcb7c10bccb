/*
 * Walks the picture cell by cell, with blank cells taking up an index but giving no bullet.
 * BeginVolley must come first, since the other steps divide by the width it sets.
 */
#include "enemies/patterns/shots/paint_shot.h"

#include <algorithm>

std::string_view VornPaintShot::Complaint() const {
    return _BulletSpeed > 0 && !_PaintDataText.empty()
               ? ""
               : "Cannot shot because BulletSpeed or PaintDataText is not set.";
}

int VornPaintShot::BeginVolley() {
    // The longest row sets the width; shorter rows count as blank on the right.
    width = static_cast<int>(std::ranges::max(_PaintDataText, {}, &std::string::size).size());
    return width * static_cast<int>(_PaintDataText.size());
}

std::optional<VornFlight> VornPaintShot::FlightOf(int index) {
    const std::string& row = _PaintDataText.at(_PaintDataText.size() - 1 - index / width);
    const int column = index % width;
    if (column >= std::ssize(row) || row[column] == ' ' || row[column] == '.') {
        return std::nullopt;
    }
    // In a width of 5, column 0 lies two steps below the centre: 174 by default.
    const float fromMiddle = static_cast<float>(column) - static_cast<float>(width - 1) / 2;
    return Straight(_PaintCenterAngle + fromMiddle * _BetweenAngle);
}
