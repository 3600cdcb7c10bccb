// What makes a result feel earned: figures that count up and stars that land one by one. They only
// decorate; the rules have written the true values before these start.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/component.h"

/// Counts the label on its object up from 0 to the number that it holds. It gives way at once to
/// anything else that writes the label.
class FigureCountUp final : public Component {
public:
    explicit FigureCountUp(float delaySeconds) : delay(delaySeconds) {}

    void OnLateFrame() override;

private:
    void ReadGoal(const std::string& text);

    float delay;
    float elapsed = 0;
    std::string finalText;
    std::string shownText;
    std::int64_t goal = 0;
};

/// Lights as many stars as `countEarned` answers.
class StarReveal final : public Component {
public:
    std::array<Ref<SceneObject>, 3> stars;
    std::function<int()> countEarned;

    void OnEnable() override { Start(Reveal()); }

private:
    Sequence Reveal();
};

/// Fades its object's picture in whenever it is switched on.
class FadeInOnEnable final : public Component {
public:
    void OnEnable() override;
};
