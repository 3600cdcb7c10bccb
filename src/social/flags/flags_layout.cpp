/*
 * Collects a sprite for each sprite name that starts with "flags/" into the Flags component that
 * FlagManager's table is built from.
 */
#include "engine/scene/scene_object.h"
#include "social/flags/flag_manager.h"
#include "social/social_builders.h"

void BuildFlags(SceneObject& root) {
    constexpr std::string_view FOLDER = "flags/";
    auto& flags = root.Add<Flags>();
    for (const std::string& name : Sprite::Names()) {
        if (name.starts_with(FOLDER)) {
            flags.sprites.emplace_back(name);
        }
    }
}
