// One of the JSON tables that a wave is filled from: an array with an object for each enemy or
// stone. Values are read through their text form, so 3 and "3" are the same number.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "enemies/basic/enemy_object.h"
#include "enemies/stones/stone_object.h"
#include "engine/platform/json_fwd.h"

/// Names the table, and the row and key where there is one.
class WaveTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WaveTable {
public:
    WaveTable() = default;
    /// Reads `<path>.json` from the data folder. A table that is missing or is no array complains
    /// only when it is used.
    explicit WaveTable(std::string path);

    /// While a folder is named, a table written there (as `<folder>/<path>.json`) is read in place
    /// of the built-in one. Only the developer's tools name one; empty for none.
    static void ReadWrittenTablesFrom(std::string folder);

    bool Exists() const { return rows != nullptr; }

    // All of these throw `WaveTableError`.
    int RowCount() const;
    EnemyObject EnemyAt(int row) const;
    EnemyFlyObject FlightAt(int row) const;
    StoneObject StoneAt(int row) const;

private:
    class Row;

    std::string name;
    std::shared_ptr<const Json> rows;
};
