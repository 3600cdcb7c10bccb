/*
 * Moves JSON between the data folder and the program. FindResource appends ".json" for both
 * readers, which differ when nothing is found: ReadResource throws, while loadData returns a null
 * value.
 */
#include "core/utilities/trel_json_util.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/scene/scene_object.h"

namespace {

std::optional<std::string> FindResource(std::string_view resourcePath) {
    return Assets::ReadText(fmt::format("{}.json", resourcePath));
}

}  // namespace

std::string ZembraAPI::TrelJsonUtil::ReadResource(std::string_view resourcePath) {
    std::optional<std::string> text = FindResource(resourcePath);
    if (!text) {
        throw std::runtime_error(fmt::format("there is no resource \"{}\"", resourcePath));
    }
    return std::move(*text);
}

void ZembraAPI::TrelJsonUtil::ExportResource(std::string_view fileName, std::string_view text) {
    // The name is used as given, so the caller supplies the extension. An empty path counts as a
    // failure, just like a failed write.
    const std::string path = Assets::PathOf(fmt::format("Game/Resources/{}", fileName));
    if (path.empty() || !Files::Write(path, text)) {
        throw std::runtime_error(fmt::format("cannot export \"{}\"", fileName));
    }
}

Json LoadDataJson::loadData(std::string_view fileName) {
    const std::optional<std::string> text = FindResource(fileName);
    // Text that exists but is malformed still throws from the parser.
    return text ? Json::parse(*text) : Json();
}

void LoadDataJson::OnCreate() {
    instance = this;
    Object().KeepAcrossScenes();
}
