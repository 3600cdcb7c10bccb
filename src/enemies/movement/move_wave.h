// Swings a whole wave to and fro, or on both axes wanders it between four corners. Beside a spawner
// it waits until that has started its enemies.
#pragma once

#include "engine/scene/component.h"

class SpawnEnemy;

class MoveWave final : public Component {
public:
    /// Local coordinates, the same on each axis that moves.
    float min = 0;
    float max = 0;
    float delayTime = 0;
    /// The seconds that the first leg takes; the others take twice as long.
    float speed = 1;
    bool moveX = false;
    bool moveY = false;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Move();
    void StartMove();
    void AllMove();

    Ref<SpawnEnemy> spe;
    bool checkMove = false;
};
