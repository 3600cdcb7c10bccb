/*
 * Draws the library as one SVG text with a labelled cell for each formation, entry, stream and
 * stone field. DrawContactSheet walks the four shelves in that order, has DrawFlights or
 * DrawStones turn a piece into shapes in world units, and hands them to addCell, which scales them
 * into the next free cell. The running cell count fixes a cell's place and, at the end, the height
 * of the sheet.
 */
#include "levels/contact_sheet.h"

#include <fmt/format.h>

#include "engine/motion/route.h"
#include "levels/flights.h"

namespace levels {
namespace {

constexpr int COLUMNS = 15;
constexpr Vector2 CELL{132, 200};
constexpr float PIXELS_PER_UNIT = 13.5f;
constexpr int SAMPLES_PER_PATH = 60;
// An entry has no shape of its own, so it is drawn on this formation. A library without it makes
// the lookup throw.
constexpr std::string_view ENTRY_SAMPLE = "wedge";

std::string Dot(Vector2 centre, float radius, std::string_view colour) {
    return fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{}" fill="{}"/>)", centre.x, centre.y,
                       radius, colour);
}

std::string DrawFlights(const std::vector<Flight>& flights, bool withPaths) {
    // Paths and dots are gathered apart because SVG paints in document order: the dots end up on
    // top of the paths.
    std::string lines;
    std::string dots;
    Route route;
    for (const Flight& flight : flights) {
        route.Lay(flight.path.front(), flight.path,
                  flight.curved ? PathKind::CatmullRom : PathKind::Straight, PathEnd::Open);
        if (withPaths) {
            lines += R"(<polyline fill="none" stroke="#3b6fb0" stroke-width="0.05" points=")";
            for (int i = 0; i <= SAMPLES_PER_PATH; ++i) {
                const Vector2 point = route.At(static_cast<float>(i) / SAMPLES_PER_PATH);
                lines += fmt::format("{:.2f},{:.2f} ", point.x, point.y);
            }
            lines += R"("/>)";
        }
        // A formation's enemy is drawn at the end of its path. A stream's first enemy is drawn at
        // 0.8 of the loop and later ones trail it by their delay: 0.35 s on a 7 s path is 0.05
        // further back.
        const float share = flight.loops ? 0.8f - flight.delay / flight.seconds : 1;
        dots += Dot(route.At(share), 0.3f, flight.leader ? "#ffd25e" : "#ff4d73");
    }
    return lines + dots;
}

std::string DrawStones(const StoneField& field) {
    std::string dots;
    // The rows share 12 units whatever their number, so the drawing shows the pattern and not the
    // timing.
    const float rowHeight = 12.0f / static_cast<float>(field.picture.size());
    for (std::size_t row = 0; row < field.picture.size(); ++row) {
        const std::string& line = field.picture[row];
        for (std::size_t lane = 0; lane < line.size(); ++lane) {
            if (line[lane] != '.') {
                // Lanes are centred on x = 0: in a row of 8, lane 0 lands at -3.5 * 0.8 = -2.8.
                const Vector2 place{(lane - (line.size() - 1) / 2.0f) * 0.8f,
                                    5.8f - row * rowHeight};
                dots +=
                    Dot(Rotated(place, field.angle), 0.12f + 0.1f * (line[lane] - '0'), "#b9a58c");
            }
        }
    }
    return dots;
}

}  // namespace

std::string DrawContactSheet(const Library& library) {
    std::string body;
    int count = 0;
    const auto addCell = [&](const std::string& name, const std::string& drawing) {
        // Cells fill row by row: with a count of 17 the corner is column 2 of row 1, at (264,
        // 200).
        const Vector2 corner = Vector2{count % COLUMNS, count / COLUMNS} * CELL;
        ++count;
        // The negative y scale turns the drawing over, since y grows upward in the world and
        // downward in SVG.
        body += fmt::format(
            R"svg(<svg x="{0}" y="{1}" width="{2}" height="{3}"><g transform="translate({4} 92) )svg"
            R"svg(scale({5} -{5})"><rect x="-3.6" y="-6.4" width="7.2" height="12.8" )svg"
            R"svg(fill="#101a44"/>{6}</g><text x="{4}" y="194">{7}</text></svg>)svg",
            corner.x, corner.y, CELL.x, CELL.y, CELL.x / 2, PIXELS_PER_UNIT, drawing, name);
    };

    RandomSource random;
    for (const auto& [name, formation] : library.formations) {
        const Entry& entry = library.entries.at(formation.entry);
        addCell(name, DrawFlights(FlightsOf(formation, entry, random), false));
    }
    for (const auto& [name, entry] : library.entries) {
        const Formation& sample = library.formations.at(std::string(ENTRY_SAMPLE));
        addCell("+" + name, DrawFlights(FlightsOf(sample, entry, random), true));
    }
    for (const auto& [name, stream] : library.streams) {
        addCell(name, DrawFlights(FlightsOf(stream), true));
    }
    for (const auto& [name, field] : library.stoneFields) {
        addCell(name, DrawStones(field));
    }
    // The number of rows is rounded up: 30 cells take 2 rows and 31 take 3.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Play" )"
        R"(font-size="14" text-anchor="middle" fill="#dfe8ff">)"
        R"(<rect width="100%" height="100%" fill="#060a1c"/>{}</svg>)",
        CELL.x * COLUMNS, CELL.y * ((count + COLUMNS - 1) / COLUMNS), body);
}

}  // namespace levels
