// One row of a stone wave's table.
#pragma once

#include <vector>

struct StoneObject {
    /// The offset along the spawner's row.
    float x = 0;
    float y = 0;
    /// Seconds after the wave's start.
    float delayTime = 0;
    int type = 0;
    float hp = 0;
    bool isDrop = false;
    int percentDrop = 0;
    int point = 0;
    float speed = 0;
};

struct GroupStone {
    std::vector<StoneObject> arraySo;

    void AddStone(const StoneObject& stone) { arraySo.push_back(stone); }
};
