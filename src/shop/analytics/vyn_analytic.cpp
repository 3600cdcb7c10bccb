/*
 * Keeps the one VynAnalytic that the game reaches through Instance, and drops the events logged to
 * it.
 */
#include "shop/analytics/vyn_analytic.h"

#include "engine/scene/scene_object.h"

// One that stands in the scene has registered itself by now.
VynAnalytic& VynAnalytic::Instance() {
    if (!mInstance) {
        SceneObject& object = SceneObject::Create("[VynAnalytic]");
        object.KeepAcrossScenes();
        mInstance = object.Add<VynAnalytic>();
    }
    return *mInstance;
}

void VynAnalytic::OnCreate() {
    // The newest component takes over: a second one replaces the first here without a check.
    mInstance = this;
}

bool VynAnalytic::IsMobilePlatform() {
    return false;
}
void VynAnalytic::InitializeFirebase() {}
void VynAnalytic::LogEvent(GameEvent) {}
void VynAnalytic::LogEvent(GameEvent, std::string_view) {}
void VynAnalytic::LogEvent(GameEvent, float) {}
