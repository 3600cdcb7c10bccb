// Decides where each picture goes. Pictures that are on screen together share pages, because
// the game loads a page only when one of its sprites is first drawn; and large ones that seldom
// are keep apart, so that a screen loads only what it shows.
#pragma once

#include <string>
#include <vector>

#include "atlas/picture.h"

namespace atlas {

inline constexpr int MAX_PAGE_PIXELS = 2048;
inline constexpr int EXTRUSION_PIXELS = 2;

struct Placement {
    const Picture* picture;
    int x;
    int y;
    // Which of the picture's pieces lies here; the whole picture when it has none.
    int piece = WHOLE;

    static constexpr int WHOLE = -1;
};

// The pixels of a picture, or of one of its pieces, within the picture.
struct Area {
    int left;
    int top;
    int width;
    int height;
};
Area AreaOf(const Placement& placement);

struct Page {
    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

std::vector<Page> PackPages(const std::vector<Picture>& pictures);

}  // namespace atlas
