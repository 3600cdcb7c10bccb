// Reads the screen as a player would, without drawing it: for the driver and for tests. Whatever is
// transparent, or scrolled out of its view, does not count as shown.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/ref.h"

class Control;
class Text;

struct TextReport {
    const Text* text;
    /// The parts of its lines that show, in pixels.
    std::vector<Rect> lines;
    /// Its own colour as its ancestors tint it, as it is drawn.
    Color color;
    bool inCanvas = false;
    /// False on a control that cannot be used, which may be drawn faint to say so.
    bool interactable = true;
    /// An image drawn later lies over all of it.
    bool covered = false;
};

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
    /// The texts that show, from the bottom up; those beneath a popup's overlay are left out.
    static std::vector<TextReport> TextReports();
};
