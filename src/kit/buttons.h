// Buttons, tabs and switches. A button's name is the name of the field that will hold it, which is
// what scripts tap it by. None of them makes a sound: that is the handler's choice.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/caption.h"
#include "kit/spot.h"

enum class Tone {
    /// The one thing that a screen wants done.
    Amber,
    Blue,
    Dark,
    Red,
    /// Not open yet: dim, with a dashed edge. `Kit::SetLocked` also adds the lock.
    Locked,
    /// Not earned yet, or already taken: flat blue with a dashed edge and quiet words that read.
    Waiting,
};

namespace Kit {

Button& AddButton(SceneObject& parent, std::string_view name, const Spot& spot,
                  const Caption& caption, Tone tone = Tone::Blue);
/// An icon, then words or a price.
Button& AddButton(SceneObject& parent, std::string_view name, const Spot& spot, Sprite icon,
                  const Caption& caption, Tone tone = Tone::Blue);
Button& AddIconButton(SceneObject& parent, std::string_view name, const Spot& spot, Sprite icon,
                      Tone tone = Tone::Dark);
/// An icon over small words, as in the row at the foot of the home screen.
Button& AddTileButton(SceneObject& parent, std::string_view name, const Spot& spot, Sprite icon,
                      const Caption& caption);
/// A button that shows only this sprite (nothing, if it is empty) and what is added to it.
Button& AddBareButton(SceneObject& parent, std::string_view name, const Spot& spot,
                      Sprite face = {});
/// The cross in a panel's top right corner.
Button& AddCloseButton(SceneObject& panel, std::string_view name = "btnClose");
/// The arrow in a screen's top left corner.
Button& AddBackButton(SceneObject& canvas, std::string_view name = "btnBack");

Button& AddTab(SceneObject& parent, std::string_view name, const Spot& spot,
               const Caption& caption);
void SetTabSelected(Button& tab, bool selected);

Toggle& AddSwitch(SceneObject& parent, std::string_view name, const Spot& spot);

/// The pieces of a button made above. Asking for one that it lacks throws.
Text& LabelOf(const Button& button);
Image& IconOf(const Button& button);
Image& FaceOf(const Button& button);
void SetTone(Button& button, Tone tone);
/// Where a locked button's lock goes: before its words, or small in its top left corner, clear of
/// words that fill it, such as a long price.
enum class LockPlace { BeforeWords, Corner };

/// Gives a button the locked look (the locked face, a lock and muted words), or its tone back.
/// It stays tappable, so that a tap can say what opens it.
void SetLocked(Button& button, bool locked, Tone openTone,
               LockPlace place = LockPlace::BeforeWords);
/// The locked look that also says what opens the button, before anyone taps it: a tag astride its
/// top edge with a lock and the words (such as "Level 4"). The tap still says it in full.
void SetLockedUntil(Button& button, bool locked, Tone openTone, const Caption& opens);

}  // namespace Kit
