/*
 * Turns a name into a builder function and runs it on a fresh, inactive object. A lookup tries the
 * registered builders first and then the sources. Both Instantiate overloads go through Build and
 * switch the object on only after its builder has returned. The two tables are shared by all
 * callers and take no lock.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/platform/log.h"
#include "engine/scene/scenes.h"

namespace {

std::map<std::string, TemplateBuilder, std::less<>> builders;
std::vector<TemplateSource> sources;

TemplateBuilder BuilderFor(std::string_view name) {
    if (const auto found = builders.find(name); found != builders.end()) {
        return found->second;
    }
    // The first non-empty answer wins. It is not stored, so the sources are asked again at each
    // lookup.
    for (const TemplateSource& source : sources) {
        if (TemplateBuilder builder = source(name)) {
            return builder;
        }
    }
    return {};
}

}  // namespace

void Templates::Register(std::string_view name, TemplateBuilder builder) {
    builders.insert_or_assign(std::string(name), std::move(builder));
}

void Templates::AddSource(TemplateSource source) {
    sources.push_back(std::move(source));
}

bool Templates::Exists(std::string_view name) {
    return BuilderFor(name) != nullptr;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    names.reserve(builders.size());
    for (const auto& [name, builder] : builders) {
        names.push_back(name);
    }
    return names;
}

SceneObject* Templates::Build(std::string_view name, SceneObject* parent) {
    const TemplateBuilder builder = BuilderFor(name);
    if (!builder) {
        Log::Error("There is no template named '{}'", name);
        return nullptr;
    }
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name;
    // "ui/popup" gives "popup".
    const std::string_view lastSegment = name.substr(name.rfind('/') + 1);
    SceneObject& object = (parent ? *parent : Scenes::Top()).AddInactiveChild(lastSegment);
    try {
        builder(object);
    } catch (...) {
        ReportFault("builder", &object);
        // The half-filled object already hangs in the tree, so it must go before null is returned.
        object.DestroyNow();
        return nullptr;
    }
    return &object;
}

SceneObject* Templates::Instantiate(std::string_view name, SceneObject* parent) {
    SceneObject* object = Build(name, parent);
    if (object) {
        object->SetActive(true);
    }
    return object;
}

SceneObject* Templates::Instantiate(std::string_view name, Vector2 position, float angle,
                                    SceneObject* parent) {
    SceneObject* object = Build(name, parent);
    if (object) {
        object->SetPosition(position);
        object->SetAngle(angle);
        object->SetActive(true);
    }
    return object;
}
