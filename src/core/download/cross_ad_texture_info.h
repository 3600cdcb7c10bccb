// One downloadable picture on its way through the image cache: where it comes from, where it is
// kept, and the picture itself once it has been loaded.
#pragma once

#include <string>
#include <utility>

#include "engine/render/sprite.h"

namespace ZembraAPI {

struct CrossAdTextureInfo {
    std::string url;
    /// The digest of `url`.
    std::string id;
    std::string filePath;
    /// Empty until it is loaded.
    Sprite texture;

    explicit CrossAdTextureInfo(std::string address);

    /// Creates the folder when it is missing.
    static std::string GetCacheFolderPath();

    void SetTexture(Sprite image) { texture = std::move(image); }
    const Sprite& DonwloadedTexture() const { return texture; }
};

}  // namespace ZembraAPI
