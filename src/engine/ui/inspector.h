// Reads the screen as a player would, without drawing it: for the driver and for tests. Whatever is
// transparent, or scrolled out of its view, does not count as shown.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/ref.h"

class Control;

struct ControlReport {
    Ref<Control> control;
    /// Its object's name.
    std::string name;
    /// The first text on it, without tags.
    std::string label;
    /// A pixel at which a tap reaches it, or else its middle.
    Vector2 pixel;
    bool interactable = true;
    /// Something else would take the tap.
    bool covered = false;
    /// Outside the screen, or scrolled out of its view.
    bool offScreen = false;

    bool IsTappable() const { return interactable && !covered && !offScreen; }
};

class Inspector {
public:
    /// Without tags and in the letter case they were given in, from the bottom up. Those beneath a
    /// popup's overlay are included.
    static std::vector<std::string> VisibleTexts();
    /// Every live control but scroll views, the topmost first.
    static std::vector<ControlReport> Controls();
    /// One line each for clipped or overlapping text, a missing glyph or sprite, and a control off
    /// the screen. What lies beneath a popup's overlay is left out.
    static std::vector<std::string> LayoutProblems();
};
