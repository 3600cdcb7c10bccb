/*
 * Derives a picture's cache id and file path from its address.
 */
#include "core/download/cross_ad_texture_info.h"

#include "core/download/trel_network_utils.h"
#include "engine/platform/files.h"

namespace ZembraAPI {

// Members are set in declaration order: `id` digests `url`, not the moved-from `address`, and
// `filePath` needs `id`.
CrossAdTextureInfo::CrossAdTextureInfo(std::string address)
    : url(std::move(address)),
      id(TrelNetworkUtils::HashString(url)),
      filePath(GetCacheFolderPath() + "/" + id + ".png") {}

std::string CrossAdTextureInfo::GetCacheFolderPath() {
    std::string folder = Files::PersistentFolder() + "/cache";
    Files::CreateFolder(folder);
    return folder;
}

}  // namespace ZembraAPI
