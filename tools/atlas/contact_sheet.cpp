/*
 * Draws the sprites of a folder or file on one labelled PNG. A first pass sets them in rows from
 * left to right and collects the labels, since the sheet's height is known only after the last
 * row. The background and labels are then rendered as one SVG, and the sprites are blended over
 * it.
 */
#include "atlas/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "atlas/bitmap.h"
#include "atlas/packing.h"
#include "atlas/parallel.h"

namespace atlas {
namespace {

constexpr int SHEET_PIXELS = 1600;
constexpr int GAP_PIXELS = 12;
constexpr int LABEL_PIXELS = 20;
constexpr int LETTER_PIXELS = 7;
constexpr double LARGEST_SPRITE_PIXELS = 560;

// Climbs from the source towards the root and stops before testing the root itself. It needs a
// full path, as a relative one would run out of parents too early.
Path FindArtRoot(const Path& source) {
    for (Path folder = source; folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "defs.svg")) {
            return folder;
        }
    }
    throw std::runtime_error(fmt::format("{}: no defs.svg in or above it", source.string()));
}

}  // namespace

void WriteContactSheet(const Path& source, const Path& output) {
    const Path fullSource = std::filesystem::canonical(source);
    std::vector<Picture> pictures = LoadPictures(FindArtRoot(fullSource), fullSource);

    std::vector<Placement> placements;
    std::string labels;
    int x = GAP_PIXELS;
    int y = GAP_PIXELS;
    int bottom = y;
    for (Picture& picture : pictures) {
        // Only ever shrinks: a picture of 800 by 400 units at scale 1.5 drops to 0.7 and becomes
        // 560 by 280 pixels.
        picture.scale =
            std::min(picture.scale, LARGEST_SPRITE_PIXELS / std::ranges::max(picture.size));
        // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        const std::string label = picture.name.substr(picture.name.find('/') + 1);
        const int cell = std::max<int>(picture.PixelWidth(), label.size() * LETTER_PIXELS);
        if (x + cell > SHEET_PIXELS) {
            x = GAP_PIXELS;
            y = bottom;
        }
        // Holds a pointer into `pictures`, which must not grow or move until the sprites are
        // drawn.
        placements.push_back({&picture, x + (cell - picture.PixelWidth()) / 2, y});
        const int baseline = y + picture.PixelHeight() + LABEL_PIXELS;
        labels += fmt::format(R"(<text x="{}" y="{}">{}</text>)", x + cell / 2, baseline, label);
        bottom = std::max(bottom, baseline + GAP_PIXELS);
        x += cell + GAP_PIXELS;
    }

    const std::string background = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Play" font-size="13" )"
        R"(text-anchor="middle" fill="#9fb2de"><rect width="100%" height="100%" fill="#0d1535"/>)"
        "{}</svg>",
        labels);
    Bitmap sheet = Bitmap::Render(
        {.file = output, .svg = background, .size = {SHEET_PIXELS, double(bottom)}, .scale = 1});
    // The sprites lie in separate cells, so the parallel calls write different pixels of the
    // shared sheet.
    ParallelFor(placements.size(), [&](size_t index) {
        const Placement& place = placements[index];
        sheet.Blend(Bitmap::Render(*place.picture), place.x, place.y);
    });
    WriteFile(output, sheet.ToPng());
}

}  // namespace atlas
