#include "enemies/bosses/boss_loader.h"

#include "enemies/basic/enemy.h"
#include "engine/scene/scene_object.h"

Enemy& AddBoss(SceneObject& container, std::string_view name, int) {
    return container.AddChild(name).Add<Enemy>();  // PENDING
}

std::string BossTitle(std::string_view name) {
    return std::string(name);  // PENDING
}
