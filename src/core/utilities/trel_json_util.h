// JSON text to records and back, and JSON from the built-in data. A record takes part through its
// `from_json` and `to_json`; whoever uses the templates includes "engine/platform/json.h".
// Every failure is thrown to the caller.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/json_fwd.h"
#include "engine/scene/component.h"

namespace ZembraAPI::TrelJsonUtil {

/// A resource path is relative to the data folder and leaves out ".json".
std::string ReadResource(std::string_view resourcePath);
/// Into "Game/Resources" under the data folder. The old file stays until the new one is whole.
void ExportResource(std::string_view fileName, std::string_view text);

template <class T, class Value = Json>
T JsonToObject(std::string_view json) {
    return Value::parse(json).template get<T>();
}

template <class T, class Value = Json>
std::string ObjectToJson(const T& inputDataObj) {
    return Value(inputDataObj).dump();
}

template <class T>
T ReadJsonFromResources(std::string_view resourcePath) {
    return JsonToObject<T>(ReadResource(resourcePath));
}

template <class T>
void ExportTemplateJson(std::string_view fileName, const T& inputDataObj) {
    ExportResource(fileName, ObjectToJson(inputDataObj));
}

}  // namespace ZembraAPI::TrelJsonUtil

class LoadDataJson final : public Component {
public:
    /// The most recently created one. It survives scene loads.
    static inline Ref<LoadDataJson> instance;

    /// Null when there is no such resource.
    static Json loadData(std::string_view fileName);

    void OnCreate() override;
};
