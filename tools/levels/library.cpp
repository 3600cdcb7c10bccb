/*
 * Reads the JSON files of the library into typed shelves and answers how strong a level is. Load
 * sends the piece files through Stock, which relies on ReadEach for the file and on ReadPiece for
 * the strict check of field names. The strength rows skip Stock and form a curve, whose order Load
 * verifies because StrengthAt searches it.
 */
#include "levels/library.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/math/numbers.h"

namespace levels {

// Generates the conversions to and from JSON, and a field absent from the file keeps the struct's
// default. A field added to a struct must be listed here too, or ReadPiece will refuse it as
// unknown.
#define READ_FIELDS NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
READ_FIELDS(Ring, centre, radius, growth, count, from, sweep, leaders)
READ_FIELDS(Formation, picture, rings, centre, entry)
READ_FIELDS(Entry, via, relative, side, order, gap, speed, curved)
READ_FIELDS(Stream, path, count, mirrored, lanes, gap, speed, curved, leaders)
READ_FIELDS(StoneField, picture, beat, speed, angle)
READ_FIELDS(Twist, everyone, look, health, fire, haste, frost, avenges, hovers, shield, dive, chase)
READ_FIELDS(SetPiece, thing, places, health, endsWave)
READ_FIELDS(Strength, level, health, shotsPerSecond, shotSpeed, shooterShare, haste, dropPercent)

namespace {

template <class Piece>
Piece ReadPiece(const nlohmann::json& value) {
    // A default piece turned into JSON has exactly the fields listed above, so it serves as the
    // list of permitted names. Without this check a misspelt field would silently leave its
    // default in force.
    const nlohmann::json known = Piece{};
    for (const auto& field : value.items()) {
        if (!known.contains(field.key())) {
            throw std::invalid_argument(fmt::format("unknown field '{}'", field.key()));
        }
    }
    return value.get<Piece>();
}

/// Calls `take` with the name and value of each piece, and says where a failure happened.
template <class Piece, class Take>
void ReadEach(const std::string& path, Take take) {
    // Declared outside the try so that the handler can name the piece. It is still empty when the
    // file cannot be read or parsed.
    std::string name;
    try {
        const nlohmann::json file = nlohmann::json::parse(ReadFile(path));
        for (const auto& item : file.items()) {
            name = item.key();
            take(name, ReadPiece<Piece>(item.value()));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", path, name, error.what()));
    }
}

template <class Piece>
void Stock(Shelf<Piece>& shelf, const std::string& path, std::set<std::string>& names) {
    ReadEach<Piece>(path, [&](const std::string& name, Piece piece) {
        // One set serves all the shelves, so a formation and a twist cannot share a name. Waves
        // refer to pieces by name alone, and a shared one would be ambiguous.
        if (!names.insert(name).second) {
            throw std::invalid_argument("another piece has this name");
        }
        shelf[name] = std::move(piece);
    });
}

}  // namespace

std::string ReadFile(const std::string& path) {
    const std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(fmt::format("cannot read {}", path));
    }
    return (std::ostringstream() << file.rdbuf()).str();
}

Library Library::Load(const std::string& folder) {
    Library library;
    std::set<std::string> names;
    Stock(library.formations, folder + "/formations.json", names);
    Stock(library.entries, folder + "/entries.json", names);
    Stock(library.streams, folder + "/streams.json", names);
    Stock(library.stoneFields, folder + "/stone_fields.json", names);
    Stock(library.twists, folder + "/twists.json", names);
    Stock(library.setPieces, folder + "/set_pieces.json", names);
    ReadEach<Strength>(folder + "/strength.json",
                       [&](const std::string&, Strength row) { library.curve.push_back(row); });
    // StrengthAt needs two rows to blend between and a rising order to find them.
    if (library.curve.size() < 2 || !std::ranges::is_sorted(library.curve, {}, &Strength::level)) {
        throw std::runtime_error(folder + "/strength.json: needs rows in order of level");
    }
    return library;
}

Strength Library::StrengthAt(int level) const {
    const auto wanted = static_cast<float>(level);
    // The search leaves out the first row and falls back on the last, so there is always a row
    // before the result. With rows at 1, 10 and 30, level 5 blends rows 1 and 10, while level 20
    // lies halfway between 10 and 30. Past the last row it still uses the final pair.
    const auto high = std::find_if(curve.begin() + 1, curve.end() - 1,
                                   [&](const Strength& row) { return row.level >= wanted; });
    const Strength& low = *(high - 1);
    const auto blend = [&](float Strength::*field) {
        return Lerp(low.*field, *high.*field, InverseLerp(low.level, high->level, wanted));
    };
    // Filled by position, so this order must match the fields of Strength.
    return {wanted,
            blend(&Strength::health),
            blend(&Strength::shotsPerSecond),
            blend(&Strength::shotSpeed),
            blend(&Strength::shooterShare),
            blend(&Strength::haste),
            blend(&Strength::dropPercent)};
}

}  // namespace levels
