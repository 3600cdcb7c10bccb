// The battle's clock. It counts whole seconds of play, or in a match shows the seconds left.
#pragma once

#include <string_view>

#include "core/singletons/singleton.h"

class Text;

class TimeController final : public Singleton<TimeController> {
public:
    Ref<Text> txtTime;
    Ref<Text> mesh;
    int timebonus = 0;
    /// The length of a match: the most time that it was ever said to have left.
    int matchTime = 0;

    void TimeUp();
    void UpdatePvPRemainTime(std::string_view remainTime);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Since the last second was counted.
    float sec = 0;
};
