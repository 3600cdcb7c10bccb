// Components that a designer can put on a template to mark it or to note figures on it. Nothing in
// play acts on them.
#pragma once

#include <string>
#include <vector>

#include "core/profile/progress.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class EShoot final : public Component {};

class FireBallParticle final : public Component {};

class EMovePathBezier final : public Component {
public:
    std::string pathName;
    float speed = 0;
    float delayStart = 0;
};

class EnemyAttackDesign final : public Component {
public:
    int levelCampain = 0;
    int maxEnemyFly = 0;
    int maxFlyAttack = 0;
    int randomFlyAttack = 0;
    float timeDelayFly = 0;
    float timeFly = 0;
    float timeWaitNextFly = 0;
    float speedFlyBullet = 0;
    float delayFlyBullet = 0;
    int typeFlyPath = 0;
    std::vector<Vector2> listPosPath;
    std::vector<Ref<SceneObject>> listPath;
    std::vector<Vector2> listPosRandom;

    void OnFirstFrame() override {
        levelCampain = Progress::LEVEL.Get();
        if (levelCampain == 0) {
            maxEnemyFly = 3;
        }
    }
};
