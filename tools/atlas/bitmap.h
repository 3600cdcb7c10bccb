// RGBA pixels with premultiplied alpha, and the ways in and out of them. PNG files are written
// and read byte for byte, so they hold premultiplied colours too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "atlas/picture.h"

namespace atlas {

class Bitmap {
public:
    using Pixel = std::array<uint8_t, 4>;

    Bitmap(int width, int height) : width(width), height(height), pixels(width * height) {}

    static Bitmap Render(const Picture& picture);
    static Bitmap FromPng(const std::string& bytes);
    std::string ToPng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    // Copies `source` in and repeats its edge outwards, so that filtering never reads a neighbour.
    void Paste(const Bitmap& source, int left, int top, int extrusion) {
        PastePart(source, {0, 0, source.width, source.height}, left, top, extrusion);
    }
    // Copies a part of `source` in with the pixels around it, as far as `margin`, repeating the
    // source's edge where the margin runs past it: filtering reads what it would read there.
    void PastePart(const Bitmap& source, std::array<int, 4> leftTopWidthHeight, int left, int top,
                   int margin);
    // Whether any pixel of this rectangle, clipped to the bitmap, has colour or cover.
    bool HoldsAnything(int left, int top, int right, int bottom) const;
    // Lays `source` over what is already there.
    void Blend(const Bitmap& source, int left, int top);

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace atlas
