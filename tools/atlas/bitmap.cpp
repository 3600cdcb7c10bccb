/*
 * Moves pictures between SVG text, PNG bytes and rows of RGBA pixels, and combines bitmaps.
 * Librsvg draws through cairo straight into the pixel vector, and libpng's simplified interface
 * reads and writes the same layout without padding. Failures in either library become
 * std::runtime_error. PastePart and Blend compute target positions without a bounds check, so the
 * caller must keep the whole target, margin included, inside the bitmap.
 */
#include "atlas/bitmap.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace atlas {
namespace {

// The release function is not called for a null pointer, so a failed creation can be wrapped first
// and tested afterwards.
template <typename T, typename Release>
auto Own(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

// Takes over `error`, which may be null. The message is copied into the exception before the error
// is freed.
[[noreturn]] void FailToRender(const Picture& picture, GError* error) {
    const auto owned = Own(error, g_error_free);
    throw std::runtime_error(fmt::format("{}: {}: {}", picture.file.string(), picture.name,
                                         error ? error->message : "cannot be drawn"));
}

void CheckPng(int succeeded, const png_image& image) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("PNG: {}", image.message));
    }
}

}  // namespace

Bitmap Bitmap::Render(const Picture& picture) {
    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(picture.svg.data());
    const auto svg =
        Own(rsvg_handle_new_from_data(text, picture.svg.size(), &error), g_object_unref);
    if (!svg) {
        FailToRender(picture, error);
    }

    Bitmap bitmap(picture.PixelWidth(), picture.PixelHeight());
    const auto surface =
        Own(cairo_image_surface_create_for_data(bitmap.pixels.front().data(), CAIRO_FORMAT_ARGB32,
                                                bitmap.width, bitmap.height, bitmap.width * 4),
            cairo_surface_destroy);
    const auto canvas = Own(cairo_create(surface.get()), cairo_destroy);
    const auto [width, height] = picture.size;
    // Each axis has its own factor, so the drawing fills the bitmap exactly even where a pixel
    // size had to be whole: 12 pixels for 8 units give 1.5.
    cairo_scale(canvas.get(), bitmap.width / width, bitmap.height / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) {
        FailToRender(picture, error);
    }
    // Cairo may hold back drawing until the flush, so the pixels must not be read before it.
    cairo_surface_flush(surface.get());

    for (Pixel& pixel : bitmap.pixels) {
        // Cairo keeps a pixel as one native 32-bit number with alpha on top, so shifts work in
        // either byte order: 0x33330000 becomes 51, 0, 0, 51. Its colours are already
        // premultiplied.
        const auto argb = std::bit_cast<uint32_t>(pixel);
        pixel = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    }
    return bitmap;
}

Bitmap Bitmap::FromPng(const std::string& bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    CheckPng(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), image);
    // Set between the two read calls, this makes libpng convert whatever the file holds to four
    // bytes a pixel, which is what the vector has room for.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    CheckPng(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. The write puts the true length into `size`, and the resize
    // cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    CheckPng(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr),
             image);
    bytes.resize(size);
    return bytes;
}

void Bitmap::PastePart(const Bitmap& source, std::array<int, 4> leftTopWidthHeight, int left,
                       int top, int margin) {
    const auto [fromLeft, fromTop, partWidth, partHeight] = leftTopWidthHeight;
    // For a part 4 wide at column 12 of a source 16 wide, with a margin of 2, x runs from -2 to 5.
    // It reads columns 10 to 15, then column 15 twice more.
    for (int y = -margin; y < partHeight + margin; ++y) {
        for (int x = -margin; x < partWidth + margin; ++x) {
            pixels[(top + y) * width + left + x] =
                source.At(std::clamp(fromLeft + x, 0, source.width - 1),
                          std::clamp(fromTop + y, 0, source.height - 1));
        }
    }
}

bool Bitmap::HoldsAnything(int left, int top, int right, int bottom) const {
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, width); ++x) {
            if (At(x, y) != Pixel{}) {
                return true;
            }
        }
    }
    return false;
}

void Bitmap::Blend(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const Pixel& over = source.At(x, y);
            Pixel& under = pixels[(top + y) * width + left + x];
            for (size_t channel = 0; channel < under.size(); ++channel) {
                // With premultiplied colours no channel exceeds its alpha, so the sum fits in a
                // byte. 51, 0, 0, 51 over opaque blue gives 51, 0, 204, 255.
                under[channel] = over[channel] + under[channel] * (255 - over[3]) / 255;
            }
        }
    }
}

}  // namespace atlas
