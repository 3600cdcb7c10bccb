/*
 * Finds sprites by name in an atlas index that is read once, on first use, or wraps a decoded
 * image in the same kind of data. Reading the index decodes no pictures: pages are textures with a
 * loader that runs when their pixels are wanted. Sprites share their data and the data shares its
 * page. Data without a page stands for a name that the atlas lacks, so having data is not enough
 * to count as a picture.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/platform/assets.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_data.h"

namespace {

const std::string ATLAS_FOLDER = "atlas/";

// Together with `std::equal_to<>`, this lets the map be searched by a `string_view` without
// building a string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct Atlas {
    std::unordered_map<std::string, std::shared_ptr<const SpriteData>, NameHash, std::equal_to<>>
        sprites;
    // Holds an unknown name once: `Named` also puts a placeholder in `sprites`, which later
    // lookups find without another warning.
    std::vector<std::string> missing;
};

// A failed page becomes a transparent one of the size in the index, so the sprites' places on it
// still fit. The pixels are used as they come, so page files must already be premultiplied, unlike
// the images given to `Sprite::Decode`.
Pixels LoadPage(const std::string& path, glm::ivec2 size) {
    std::optional<Pixels> pixels = Pixels::Decode(Assets::ReadText(path).value_or(""));
    if (!pixels || pixels->size != size) {
        Log::Error("The picture file {} is missing or damaged", path);
        return Pixels(size);
    }
    return std::move(*pixels);
}

std::shared_ptr<Texture> ReadPage(const Json& entry) {
    const glm::ivec2 size(entry.at("width").get<int>(), entry.at("height").get<int>());
    const std::string path = ATLAS_FOLDER + entry.at("file").get<std::string>();
    // The loader runs later, and again after an unload, so it keeps copies of its own.
    return std::make_shared<Texture>(size, [path, size] { return LoadPage(path, size); });
}

Vector2 ReadPair(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

SpriteData ReadSprite(const std::string& name, const Json& entry,
                      const std::vector<std::shared_ptr<Texture>>& pages) {
    const auto slice = entry.value("slice", std::array<float, 4>{});
    std::vector<SpriteData::Piece> pieces;
    // The first four numbers are the piece's place and size in the picture, the last two its place
    // on the page.
    for (const auto& [left, top, width, height, x, y] :
         entry.value("pieces", std::vector<std::array<int, 6>>{})) {
        pieces.push_back({.at = {left, top}, .pixelSize = {width, height}, .topLeft = {x, y}});
    }
    return {.name = name,
            .page = pages.at(entry.at("page").get<std::size_t>()),
            .topLeft = {entry.at("x").get<int>(), entry.at("y").get<int>()},
            .pixelSize = {entry.at("w").get<int>(), entry.at("h").get<int>()},
            .size = ReadPair(entry.at("size")),
            .pivot = ReadPair(entry.at("pivot")),
            .slice = {slice[0], slice[1], slice[2], slice[3]},
            .pieces = std::move(pieces)};
}

Atlas ReadAtlas() {
    Atlas atlas;
    // An error ends the reading but keeps the sprites read so far; one among the pages leaves no
    // sprites at all.
    try {
        const Json index = Json::parse(Assets::ReadText(ATLAS_FOLDER + "index.json").value_or(""));
        std::vector<std::shared_ptr<Texture>> pages;
        for (const Json& page : index.at("pages")) {
            pages.push_back(ReadPage(page));
        }
        for (const auto& [name, entry] : index.at("sprites").items()) {
            atlas.sprites[name] = std::make_shared<SpriteData>(ReadSprite(name, entry, pages));
        }
    } catch (const std::exception& error) {
        Log::Error("The atlas index is missing or damaged: {}", error.what());
    }
    return atlas;
}

/// Pages can be looked up for decoding ahead while the game looks up its sprites.
std::mutex lookingUp;

// C++ lets one thread build a local static while others wait, so callers take the lock only after
// this returns.
Atlas& TheAtlas() {
    static Atlas atlas = ReadAtlas();
    return atlas;
}

Rgba Recoloured(Rgba pixel, SpriteVariant variant) {
    // The weights add up to 256, so white stays 255 after the shift and the result always fits a
    // byte.
    const auto luminance =
        static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    // The pixels are premultiplied, so a level equal to alpha is white at that opacity, ready to
    // be tinted.
    const std::uint8_t level = variant == SpriteVariant::Silhouette ? pixel.a : luminance;
    return {level, level, level, pixel.a};
}

}  // namespace

// Needs a sprite with a page, as the texture is null without one.
Patch SpriteData::Variant(SpriteVariant variant) const {
    return Patch::Of(*VariantTexture(variant), {0, 0}, pixelSize);
}

std::shared_ptr<Texture> SpriteData::VariantTexture(SpriteVariant variant) const {
    std::shared_ptr<Texture>& texture = variants[static_cast<int>(variant)];
    if (!texture && page) {
        const auto recolour = [variant](Pixels& pixels) {
            for (Rgba& pixel : pixels.values) {
                pixel = Recoloured(pixel, variant);
            }
        };
        // The cutting shares ownership of the page, and the recolouring changes only the part cut
        // out of it.
        texture = std::make_shared<Texture>(pixelSize, Texture::Cutting{page, topLeft, recolour});
    }
    return texture;
}

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite;
    // An empty name is no mistake: it neither reads the atlas nor counts as missing.
    if (name.empty()) {
        return sprite;
    }
    Atlas& atlas = TheAtlas();
    const std::scoped_lock lock(lookingUp);
    auto found = atlas.sprites.find(name);
    if (found == atlas.sprites.end()) {
        Log::Warn("There is no sprite \"{}\"", name);
        const std::string& key = atlas.missing.emplace_back(name);
        found = atlas.sprites.emplace(key, std::make_shared<SpriteData>(SpriteData{key})).first;
    }
    sprite.data = found->second;
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    Atlas& atlas = TheAtlas();
    const std::scoped_lock lock(lookingUp);
    const auto found = atlas.sprites.find(name);
    // The page is checked because `Named` leaves placeholders in the same map.
    return found != atlas.sprites.end() && found->second->page;
}

std::vector<std::string> Sprite::Names() {
    Atlas& atlas = TheAtlas();
    const std::scoped_lock lock(lookingUp);
    std::vector<std::string> names;
    for (const auto& [name, data] : atlas.sprites) {
        if (data->page) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

const std::vector<std::string>& Sprite::MissingNames() {
    return TheAtlas().missing;
}

Sprite Sprite::Decode(std::string_view bytes) {
    Sprite sprite;
    if (std::optional<Pixels> pixels = Pixels::Decode(bytes)) {
        // Textures hold premultiplied pixels, and the size must be noted before the pixels are
        // moved away.
        pixels->Premultiply();
        const glm::ivec2 size = pixels->size;
        sprite.data = std::make_shared<SpriteData>(
            SpriteData{.page = std::make_shared<Texture>(std::move(*pixels)),
                       .pixelSize = size,
                       .size = Vector2(size)});
    }
    return sprite;
}

Sprite::operator bool() const {
    // False for an unknown name too, although its data is there and `Name` still gives the name.
    return data && data->page;
}

const std::string& Sprite::Name() const {
    static const std::string NONE;
    return data ? data->name : NONE;
}

Vector2 Sprite::Size() const {
    return data ? data->size : Vector2();
}

Vector2 Sprite::Pivot() const {
    return data ? data->pivot : Vector2(0.5f);
}

Insets Sprite::Slice() const {
    return data ? data->slice : Insets();
}

std::optional<Pixels> Sprite::ToPixels() const {
    if (!*this) {
        return std::nullopt;
    }
    // `Cut` lets a page go again if it had to load it, so this doesn't keep whole pages in memory.
    Pixels pixels = data->page->Cut(data->topLeft, data->pixelSize);
    pixels.Unpremultiply();
    return pixels;
}

std::string Sprite::ToPng() const {
    const std::optional<Pixels> pixels = ToPixels();
    return pixels ? pixels->ToPng() : std::string();
}
