// The points of an endless, event or tournament battle. Reach it through the battle screen's
// `scoreController`, which other battles lack.
#pragma once

#include "core/singletons/singleton.h"

class Text;

class Score final : public Singleton<Score> {
public:
    Ref<Text> txtScore;
    Ref<Text> mesh;
    int score = 0;

    void AddPoint(int point);
    void UpdateScore();

    void OnFirstFrame() override;
};
