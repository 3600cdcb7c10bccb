// Small components that change how their object is drawn.
#pragma once

#include "engine/scene/component.h"

class Image;

/// On its first frame gives its object a draw order and, if asked, a limited life.
class SetLayer final : public Component {
public:
    int layer = 0;
    int orderLayer = 0;
    /// Game seconds until the object is destroyed; never when it is 0 or `dontDes` is set.
    float timeLife = 0;
    bool dontDes = false;

    void OnFirstFrame() override;
};

/// Turns its text white and fades it out over a hundred frames, whatever the time scale.
class FadeText final : public Component {
public:
    void OnFrame() override;
};

/// Keeps its object upright on screen, however its parents turn.
class BillBoard final : public Component {
public:
    void OnFrame() override;
};

/// The two looks of a tab.
class UITab final : public Component {
public:
    Ref<Image> activeImage;
    Ref<Image> deactiveImage;
};

/// Makes the colour on its object come or go, in real time, each time the object is switched on.
/// After fading out it switches the object off again.
class Fader final : public Component {
public:
    Fader(float fromAlpha, float toAlpha, float realSeconds)
        : from(fromAlpha), to(toAlpha), seconds(realSeconds) {}

    void OnEnable() override;

private:
    Sequence Fade();

    float from;
    float to;
    float seconds;
};
