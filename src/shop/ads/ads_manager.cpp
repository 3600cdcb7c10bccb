#include "shop/ads/ads_manager.h"

#include "engine/scene/scene_object.h"

AdsManager& AdsManager::Instance() {
    if (!_instance) {
        SceneObject& object = SceneObject::Create("[AdsManager]");
        object.KeepAcrossScenes();
        _instance = object.Add<AdsManager>();
    }
    return *_instance;
}

// PENDING
void AdsManager::display() {}

// PENDING
bool AdsManager::RewardIsReady() const {
    return false;
}

// PENDING
void AdsManager::ShowRewarded(int) {}
