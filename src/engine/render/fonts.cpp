/*
 * Chooses a font face for each group of characters, measures it and renders it through SDL_ttf.
 * Find caches what Describe works out: the first face that has all the characters, and their
 * advance as a share of the font size. Kerning compares the advance of a pair with those of its
 * parts. Rasterize draws at the pixel size asked for with a second font, so the measuring font
 * never changes size.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/platform/log.h"
#include "engine/render/sdl_handle.h"
#include "engine/ui/utf8.h"

namespace {

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

struct Family {
    const char* regular;
    const char* bold;
    /// For a script that has to be shaped.
    const char* script = nullptr;
};

const std::string FONT_FOLDER = "/usr/share/fonts/truetype/";

/// In order of preference.
constexpr Family FAMILIES[] = {
    {"play/Play-Regular.ttf", "play/Play-Bold.ttf"},
    {"noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf"},
    {"noto/NotoSansThai-Regular.ttf", "noto/NotoSansThai-Bold.ttf", "Thai"},
    {"wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc"},
    {"noto/NotoSansSymbols2-Regular.ttf", "noto/NotoSansSymbols2-Regular.ttf"},
};
// A face number is twice the family's index, plus one for bold: face 5 is the bold of the third
// family.
constexpr int FACE_COUNT = 2 * std::size(FAMILIES);
// Faces 0 and 1 belong to the first family, so this is also the number of the second family's
// regular face.
constexpr int PLAY_FACE_COUNT = 2;

/// Large enough for whole pixels to measure finely; layout is then the same at every screen size.
constexpr int MEASURING_SIZE = 1000;
// A share of the font size, like the results of Advance.
constexpr float MISSING_ADVANCE = 1;

/// One weight of a family. It has two fonts because a change of size empties a font's cache.
struct Face {
    // Stays at MEASURING_SIZE; empty when the file could not be opened.
    FontHandle measuring;
    // Opened by the first Rasterize of this face, and resized by each one.
    FontHandle drawing;
};

FontHandle OpenFont(int face) {
    if (!TTF_WasInit()) {
        TTF_Init();
    }
    const Family& family = FAMILIES[face / 2];
    const std::string path = FONT_FOLDER + (face % 2 ? family.bold : family.regular);
    FontHandle font(TTF_OpenFont(path.c_str(), MEASURING_SIZE));
    if (!font) {
        Log::Error("The font {} cannot be read; run ./play to install it", path);
        return font;
    }
    // Hinting would bend outlines to the pixel grid, and drawn glyphs would stray from advances
    // measured at another size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    if (family.script) {
        TTF_SetFontScriptName(font.get(), family.script);
    }
    return font;
}

Face& FaceAt(int index) {
    static std::array<std::optional<Face>, FACE_COUNT> faces;
    if (!faces[index]) {
        // The slot is filled even when opening fails, so a missing font is tried and logged once
        // here, not at every lookup.
        faces[index] = Face{OpenFont(index)};
    }
    return *faces[index];
}

bool Provides(int face, std::u32string_view characters) {
    TTF_Font* font = FaceAt(face).measuring.get();
    return font && std::ranges::all_of(characters, [font](char32_t character) {
               return TTF_GlyphIsProvided32(font, character) != 0;
           });
}

/// Measured between two bars, which keeps overhanging ink out of the measure.
float Advance(int face, const std::u32string& characters) {
    const auto width = [face](const std::u32string& text) {
        int pixels = 0;
        TTF_SizeUTF8(FaceAt(face).measuring.get(), Utf8::Encode(text).c_str(), &pixels, nullptr);
        return static_cast<float>(pixels) / MEASURING_SIZE;
    };
    // If the text between bars is 1250 pixels wide and the bars alone are 600, the advance is
    // 0.65.
    return width(U"|" + characters + U"|") - width(U"||");
}

// Covers control characters, zero-width and direction marks, variation selectors and the byte
// order mark. Describe drops them so that a face is not turned down for lacking them.
bool IsInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200b && character <= 0x200f) ||
           (character >= 0xfe00 && character <= 0xfe0f) || character == 0xfeff;
}

Glyph Describe(std::u32string characters, bool bold) {
    std::erase_if(characters, IsInvisible);
    if (characters.empty()) {
        return {};
    }
    // Steps of two keep to one weight: bold tries faces 1, 3, 5, 7 and 9. One face must have all
    // the characters, so a letter and its marks are never split between fonts.
    for (int face = bold ? 1 : 0; face < FACE_COUNT; face += 2) {
        if (Provides(face, characters)) {
            return {characters, face, Advance(face, characters)};
        }
    }
    return {{Utf8::REPLACEMENT}, PLAY_FACE_COUNT, MISSING_ADVANCE, true};
}

/// Keeps only the rows and columns that have ink.
Coverage Trimmed(const SDL_Surface& surface, glm::ivec2 offset) {
    const auto alphaAt = [&](int x, int y) {
        // Rows lie pitch bytes apart, which may be more than the width needs, so the row is found
        // in bytes before pixels are indexed.
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    glm::ivec2 first(surface.w, surface.h);
    glm::ivec2 end(0, 0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) > 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                // The end is exclusive. Rows are visited downwards, so the latest inked row is
                // already the lowest.
                end = {std::max(end.x, x + 1), y + 1};
            }
        }
    }
    // No ink was found, as with a space.
    if (end.y == 0) {
        return {};
    }
    // Trimming two empty columns moves the offset two to the right, so the ink stays in place.
    Coverage coverage{end - first, offset + first};
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            coverage.values.push_back(alphaAt(x, y));
        }
    }
    return coverage;
}

}  // namespace

bool Fonts::HasGlyphs(std::string_view text) {
    // Looks at one character at a time and only in the regular weight.
    return std::ranges::none_of(Utf8::Decode(text), [](char32_t character) {
        return Find({&character, 1}, false).missing;
    });
}

bool Fonts::IsMark(char32_t c) {
    const bool accent = c >= 0x300 && c <= 0x36f;
    // The Thai vowel 0xe32 is left out because it takes a place of its own in the line.
    const bool thai = c == 0xe31 || (c >= 0xe33 && c <= 0xe3a) || (c >= 0xe47 && c <= 0xe4e);
    return accent || thai;
}

const Glyph& Fonts::Find(std::u32string_view characters, bool bold) {
    static std::unordered_map<std::u32string, Glyph> known[2];
    // Growing the map does not move its entries, so returned references stay valid, and the same
    // characters and weight give the same address each time.
    const auto [entry, isNew] = known[bold].try_emplace(std::u32string(characters));
    if (isNew) {
        entry->second = Describe(entry->first, bold);
    }
    return entry->second;
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    // Pairs are kerned only within one face of the first family.
    if (left.face != right.face || left.face >= PLAY_FACE_COUNT || left.advance == 0 ||
        right.advance == 0) {
        return 0;
    }
    static std::map<std::pair<const Glyph*, const Glyph*>, float> known;
    // Pairs are known by address, so pass glyphs that Find returned, not temporary copies.
    const auto [entry, isNew] = known.try_emplace({&left, &right});
    if (isNew) {
        // Advances of 0.6 and 0.5 with a pair of 1.05 give -0.05, which draws the two closer.
        entry->second =
            Advance(left.face, left.characters + right.characters) - left.advance - right.advance;
    }
    return entry->second;
}

Coverage Fonts::Rasterize(const Glyph& glyph, int pixelSize) {
    Face& face = FaceAt(glyph.face);
    // A face whose measuring font failed stops here, so its file is not opened again for each
    // glyph.
    if (!face.measuring || glyph.characters.empty()) {
        return {};
    }
    if (!face.drawing) {
        face.drawing = OpenFont(glyph.face);
    }
    TTF_Font* font = face.drawing.get();
    if (!font || TTF_SetFontSize(font, pixelSize) != 0) {
        return {};
    }
    const SurfaceHandle surface(
        TTF_RenderUTF8_Blended(font, Utf8::Encode(glyph.characters).c_str(), {255, 255, 255, 255}));
    if (!surface) {
        return {};
    }
    // The surface starts at the pen and the ascent, unless the ink reaches beyond them.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, glyph.characters[0], &left, nullptr, nullptr, &top, nullptr);
    // Offsets count from the pen on the baseline with y down. With a left of -3, an ascent of 40
    // and a top of 44, the surface starts at (-3, -44).
    return Trimmed(*surface, {std::min(0, left), -std::max(TTF_FontAscent(font), top)});
}
