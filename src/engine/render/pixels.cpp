/*
 * Turns PNG or JPEG bytes into tightly packed RGBA rows, reworks them and writes them out as PNG.
 * Decoding first reads the size from the file's header, and SDL_image gets the bytes only if that
 * passes. Nothing in a picture records whether its colours are premultiplied, so callers must keep
 * track and convert once each way.
 */
#include "engine/render/pixels.h"

#include <SDL_image.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>

#include "engine/render/sdl_handle.h"

namespace {

constexpr std::uint32_t MAX_SIDE_PIXELS = 4096;
constexpr std::size_t MAX_FILE_BYTES = 64 << 20;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

// Bytes past the end are left out, so a cut-off header gives 0 or a number from fewer bytes. The
// clamp is needed because `substr` throws when it starts beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        // Where `char` is signed, 0xff would otherwise fill all the upper bits with ones.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

std::uint32_t LongestPngSide(std::string_view bytes) {
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

std::uint32_t LongestJpegSide(std::string_view bytes) {
    // Walks from segment to segment after the two opening bytes. Running off the end reads as 0,
    // which ends the loop, and the 0 returned then fails the size check.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) {  // The frame header.
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        }
        // A repeated 0xff is padding, so it moves on by one byte. Other segments have a length
        // that counts itself but not the marker: one at 2 with length 16 leads to 20.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

// Read from the header, because a decoder sets aside whatever memory a file claims to need.
bool HasSaneSize(std::string_view bytes) {
    const std::uint32_t side = bytes.starts_with(PNG_SIGNATURE)    ? LongestPngSide(bytes)
                               : bytes.starts_with(JPEG_SIGNATURE) ? LongestJpegSide(bytes)
                                                                   : 0;
    // The limit on the file's length also keeps the cast to `int` in `Decode` within range.
    return side > 0 && side <= MAX_SIDE_PIXELS && bytes.size() <= MAX_FILE_BYTES;
}

}  // namespace

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
    if (!HasSaneSize(bytes)) {
        return std::nullopt;
    }
    SurfaceHandle rgba(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // A failed conversion leaves the handle null, which the next check catches.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) {
        return std::nullopt;
    }
    Pixels pixels({rgba->w, rgba->h});
    // Copies by pitch, since a surface may pad its rows and `values` has no gaps.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.values.data(), rgba->w * sizeof(Rgba));
    return pixels;
}

Pixels Pixels::Cut(glm::ivec2 topLeft, glm::ivec2 cutSize) const {
    Pixels cut(cutSize);
    // Counts in the cut's own rows and skips those off the picture. With `topLeft.y` -2 and a cut
    // 4 high, rows 2 and 3 take the picture's 0 and 1.
    for (int y = std::max(0, -topLeft.y); y < std::min(cutSize.y, size.y - topLeft.y); ++y) {
        for (int x = std::max(0, -topLeft.x); x < std::min(cutSize.x, size.x - topLeft.x); ++x) {
            cut.At(x, y) = At(topLeft.x + x, topLeft.y + y);
        }
    }
    return cut;
}

Pixels Pixels::HalfSize() const {
    Pixels half(glm::max(size / 2, 1));
    for (int y = 0; y < half.size.y; ++y) {
        // The clamps let a side of one pixel average with itself.
        const int top = std::min(2 * y, size.y - 1);
        const int bottom = std::min(top + 1, size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = std::min(2 * x, size.x - 1);
            const int right = std::min(left + 1, size.x - 1);
            const std::array<Rgba, 4> four = {At(left, top), At(right, top), At(left, bottom),
                                              At(right, bottom)};
            const auto mean = [&four](std::uint8_t Rgba::*channel) {
                // Starting at 2 rounds to the nearest: 1, 1, 1 and 0 give 5 / 4 = 1, not 0.
                int sum = 2;
                for (const Rgba& pixel : four) {
                    sum += pixel.*channel;
                }
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

void Pixels::Premultiply() {
    for (Rgba& pixel : values) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = (*channel * pixel.a + 127) / 255;
        }
    }
}

// Rounding loses a little: 200 at alpha 128 is premultiplied to 100 and comes back as 199. At
// alpha 0 the colour is gone and becomes black.
void Pixels::Unpremultiply() {
    for (Rgba& pixel : values) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = pixel.a ? std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a) : 0;
        }
    }
}

std::string Pixels::ToPng() const {
    const SurfaceHandle surface = AsSurface(*this);
    const Handle<SDL_RWops, SDL_FreeRW> sink(SDL_AllocRW());
    if (!surface || !sink) {
        return {};
    }
    std::string bytes;
    // SDL takes plain function pointers, which can't capture, so the string travels inside the
    // sink.
    sink->hidden.unknown.data1 = &bytes;
    sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink->write = [](SDL_RWops* self, const void* data, std::size_t each, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), each * count);
        return count;
    };
    return IMG_SavePNG_RW(surface.get(), sink.get(), SDL_FALSE) == 0 ? bytes : std::string();
}

// The surface points into `values`, so it must go before they are freed or moved.
SurfaceHandle AsSurface(const Pixels& pixels) {
    // SDL has no constant surfaces.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(pixels.values.data()), pixels.size.x, pixels.size.y, 32,
        pixels.size.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
}
