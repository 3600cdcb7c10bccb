// Objects made to order by name: popups, waves, bullets, effects. A template is a builder function
// that fills an object while it is switched off, so that creation hooks see finished wiring.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

using TemplateBuilder = std::function<void(SceneObject& root)>;
/// Answers the builder for a name, or an empty one: for whole families kept as data.
using TemplateSource = std::function<TemplateBuilder(std::string_view name)>;

class Templates {
public:
    static void Register(std::string_view name, TemplateBuilder builder);
    /// Sources are asked, in order, for names that nobody registered.
    static void AddSource(TemplateSource source);
    static bool Exists(std::string_view name);
    /// The registered names, sorted.
    static std::vector<std::string> Names();

    /// Builds and switches on an object named after the template's last path segment. Its local
    /// transform is the builder's. An unknown name, or a builder that throws, is logged and
    /// answers null.
    static SceneObject* Instantiate(std::string_view name, SceneObject* parent = nullptr);
    /// The same, placed in the world before it is switched on.
    static SceneObject* Instantiate(std::string_view name, Vector2 position, float angle = 0,
                                    SceneObject* parent = nullptr);
    /// The same, left switched off.
    static SceneObject* Build(std::string_view name, SceneObject* parent = nullptr);
};
