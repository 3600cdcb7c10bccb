// One sprite as the artist described it. Its SVG is self-contained: the shared definitions it
// uses and its skin's style sheet are already in it, so the text alone decides its pixels.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "atlas/files.h"

namespace atlas {

struct Picture {
    std::string name;
    Path file;
    std::string svg;
    std::array<double, 2> size{};  // Canvas units.
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> slice{};
    double scale = 1.5;  // Sharp on a screen 1080 pixels wide.
    // Of its folder's pages, the one of this name, apart from the rest; empty for the folder's own.
    std::string page;
    // Drawn with a style sheet of its own in place of another picture's.
    bool isSkin = false;
    // Above zero, only the squares of this many pixels that hold something are baked, each to be
    // drawn where it was: for pictures that are nearly all empty, such as a field of stars.
    int pieceSide = 0;
    // The top left corners of those squares, in pixels, once the picture is rendered.
    std::vector<std::array<int, 2>> pieces;

    int PixelWidth() const { return static_cast<int>(std::ceil(size[0] * scale)); }
    int PixelHeight() const { return static_cast<int>(std::ceil(size[1] * scale)); }
};

// Reads every picture in and below `source`, a folder or one file inside `artRoot`, in order of
// name. Throws, naming the file, on anything malformed.
std::vector<Picture> LoadPictures(const Path& artRoot, const Path& source);

}  // namespace atlas
