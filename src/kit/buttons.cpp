/*
 * Puts buttons together from named child objects and later finds those children again by name.
 * Most builders lay a glow and a face, add words or an icon, and finish with SetTone, which picks
 * the look; tabs use SetTabSelected instead. The names "glow", "face", "icon", "label", "lock" and
 * "opens" are therefore shared between builders and setters and must change together. Locks and
 * tags are made the first time they are needed, then only switched on and off.
 */
#include "kit/buttons.h"

#include <algorithm>

#include "kit/icon_and_text.h"
#include "kit/labels.h"
#include "kit/panels.h"

namespace {

// In the order of Tone, whose value is the index: Tone::Red is 3 and gives "ui/button_red".
// LABEL_COLORS follows the same order, so a new tone needs an entry in both.
constexpr std::string_view FACES[] = {"ui/button_amber", "ui/button_blue",   "ui/button_dark",
                                      "ui/button_red",   "ui/button_locked", "ui/button_waiting"};
/// The lowest units of a face are its shadow.
constexpr float SHADOW = 6;
// How far the glow stands out past each edge of the button, by way of negative insets.
constexpr float GLOW_REACH = 28;
/// The lock's side, as a share of the button's height, and its room from the left edge.
constexpr float LOCK_SHARE = 0.42f;
constexpr float LOCK_MARGIN = 16;
/// A lock in the corner is smaller, and sits this far in from both edges.
constexpr float CORNER_LOCK_SHARE = 0.29f;
constexpr float CORNER_LOCK_MARGIN = 7;
/// The tag that says what opens a locked button: its height, its width, and its lock's side. On a
/// button narrower than the tag it is a little narrower, and it hangs out to the left.
constexpr float OPENS_HEIGHT = 36;
constexpr float OPENS_WIDTH = 168;
constexpr float OPENS_NARROW_WIDTH = 160;
constexpr float OPENS_LOCK = 22;
/// Words on a waiting face are quiet, as on a locked one, yet light enough to read on its flat
/// blue.
constexpr Color LABEL_COLORS[] = {Theme::INK,  Theme::TEXT,  Theme::TEXT,
                                  Theme::TEXT, Theme::MUTED, Theme::MUTED};

// Lays the pieces that SetTone works on. The face has no sprite yet and the glow is off, so a
// builder that uses this has to call SetTone before it is done.
Button& AddFaced(SceneObject& parent, std::string_view name, const Spot& spot) {
    SceneObject& object = Kit::AddBox(parent, name, spot);
    Kit::AddPlate(object, "glow", Spot::Fill(Insets::All(-GLOW_REACH)), "ui/glow",
                  Theme::AMBER.WithAlpha(0.4f))
        .Object()
        .SetActive(false);
    Kit::AddPlate(object, "face", Spot::Fill(), {});
    return object.Add<Button>();
}

Vector2 SizeOf(const Button& button) {
    return button.Object().Require<Widget>().Size();
}

Text& AddWords(Button& button, const Spot& spot, const Caption& caption, float size) {
    Text& label = Kit::AddLabel(button.Object(), "label", spot, caption, Voice::Value);
    label.size = size;
    label.upperCase = true;
    // Spacing grows with the type: size 48 gets 2 units, size 24 gets 1.
    label.letterSpacing = size / 24;
    return label;
}

Text& AddMainWords(Button& button, const Caption& caption) {
    // Type is about a third of the button's height, within limits: a height of 100 gives 34, while
    // 200 would give 68 and is held at 48. The bottom inset below includes the shadow, so that the
    // words are centred on the visible face and not on the whole sprite.
    const float size = std::clamp(SizeOf(button).y * 0.34f, Theme::SMALL_TYPE, 48.0f);
    return AddWords(button, Spot::Fill({14, 4, 14, SHADOW + 4}), caption, size);
}

// Meant for pieces that must be there. Code that can do without one asks Find first, as SetTone
// does for the glow and the label.
template <class Piece>
Piece& PieceOf(const Button& button, std::string_view name) {
    const Ref<SceneObject> piece = button.Object().Find(name);
    return piece->Require<Piece>();
}

}  // namespace

Button& Kit::AddButton(SceneObject& parent, std::string_view name, const Spot& spot,
                       const Caption& caption, Tone tone) {
    Button& button = AddFaced(parent, name, spot);
    AddMainWords(button, caption).wrap = true;
    // After the words, because SetTone colours the label only if it already exists.
    SetTone(button, tone);
    return button;
}

Button& Kit::AddButton(SceneObject& parent, std::string_view name, const Spot& spot, Sprite icon,
                       const Caption& caption, Tone tone) {
    Button& button = AddFaced(parent, name, spot);
    // Half the height, up to 56: a button 80 high gets an icon of 40, one 150 high gets 56 and not
    // 75.
    const float side = std::min(SizeOf(button).y * 0.5f, 56.0f);
    Image& picture = AddPicture(button.Object(), "icon", Spot::Sized(side, side), std::move(icon));
    button.Object().Add<IconAndText>(picture, AddMainWords(button, caption),
                                     Insets{12, 4, 12, SHADOW + 4});
    SetTone(button, tone);
    return button;
}

Button& Kit::AddIconButton(SceneObject& parent, std::string_view name, const Spot& spot,
                           Sprite icon, Tone tone) {
    Button& button = AddFaced(parent, name, spot);
    const float side = std::min(SizeOf(button).x, SizeOf(button).y) * 0.62f;
    // Raised by half the shadow, which centres the icon on the face above it.
    AddPicture(button.Object(), "icon", Spot::Centre(0, SHADOW / 2, side, side), std::move(icon));
    SetTone(button, tone);
    return button;
}

Button& Kit::AddTileButton(SceneObject& parent, std::string_view name, const Spot& spot,
                           Sprite icon, const Caption& caption) {
    constexpr float WORDS_HEIGHT = 40;
    Button& button = AddFaced(parent, name, spot);
    const Vector2 size = SizeOf(button);
    // What the words and 26 units of room leave over, up to 72: a tile 120 high gets an icon of
    // 54. The icon is then raised by half the words' height to sit in the space above them. A tile
    // of 66 or less would leave nothing for it.
    const float side = std::min(size.y - WORDS_HEIGHT - 26, 72.0f);
    AddPicture(button.Object(), "icon", Spot::Centre(0, WORDS_HEIGHT / 2, side, side),
               std::move(icon));
    Text& words = AddWords(button, Spot::Bottom(0, SHADOW + 4, size.x - 14, WORDS_HEIGHT), caption,
                           Theme::SMALL_TYPE - 1);
    words.wrap = true;
    words.letterSpacing = 0;
    SetTone(button, Tone::Dark);
    return button;
}

Button& Kit::AddBareButton(SceneObject& parent, std::string_view name, const Spot& spot,
                           Sprite face) {
    SceneObject& object = AddBox(parent, name, spot);
    // A button made without a face has none for FaceOf to find, so SetTone and both locking
    // functions cannot be used on it.
    if (face) {
        AddPlate(object, "face", Spot::Fill(), std::move(face));
    }
    return object.Add<Button>();
}

Button& Kit::AddCloseButton(SceneObject& panel, std::string_view name) {
    const Spot corner = Spot::TopRight(-12, -12, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    return AddIconButton(panel, name, corner, "icons/close");
}

Button& Kit::AddBackButton(SceneObject& canvas, std::string_view name) {
    const Spot corner = Spot::TopLeft(Theme::MARGIN, -22, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    return AddIconButton(canvas, name, corner, "icons/back");
}

Button& Kit::AddTab(SceneObject& parent, std::string_view name, const Spot& spot,
                    const Caption& caption) {
    Button& tab = AddBareButton(parent, name, spot, "ui/tab_off");
    tab.pressedScale = 0.98f;
    AddWords(tab, Spot::Fill({6, 6, 6, 6}), caption, Theme::SMALL_TYPE + 2).wrap = true;
    // Needs both the face and the words in place, since it sets the sprite of one and the colour
    // of the other.
    SetTabSelected(tab, false);
    return tab;
}

void Kit::SetTabSelected(Button& tab, bool selected) {
    FaceOf(tab).sprite = selected ? "ui/tab_on" : "ui/tab_off";
    LabelOf(tab).color = selected ? Theme::TEXT : Theme::MUTED;
}

Toggle& Kit::AddSwitch(SceneObject& parent, std::string_view name, const Spot& spot) {
    SceneObject& object = AddBox(parent, name, spot);
    // Both pictures take the same spot, so that the two states do not shift the switch.
    const Spot face = Spot::Sized(112, 56);
    Image& on = AddPicture(object, "on", face, "ui/toggle_on");
    Image& off = AddPicture(object, "off", face, "ui/toggle_off");
    Toggle& toggle = object.Add<Toggle>();
    toggle.SetMarks(&on.Object(), &off.Object());
    return toggle;
}

Text& Kit::LabelOf(const Button& button) {
    return PieceOf<Text>(button, "label");
}

Image& Kit::IconOf(const Button& button) {
    return PieceOf<Image>(button, "icon");
}

Image& Kit::FaceOf(const Button& button) {
    return PieceOf<Image>(button, "face");
}

// The face is required, while the glow and the label are optional: bare buttons and tabs have no
// glow, and icon buttons have no label. This overwrites the label's colour, so a colour of one's
// own has to be set afterwards.
void Kit::SetTone(Button& button, Tone tone) {
    FaceOf(button).sprite = FACES[static_cast<int>(tone)];
    // A waiting face already says that it is shut; dimming it as well would turn it grey.
    button.disabledTint = tone == Tone::Waiting ? Color::WHITE : Control::DIMMED;
    if (SceneObject* glow = button.Object().Find("glow")) {
        glow->SetActive(tone == Tone::Amber);
    }
    if (button.Object().Find("label")) {
        LabelOf(button).color = LABEL_COLORS[static_cast<int>(tone)];
    }
}

void Kit::SetLocked(Button& button, bool locked, Tone openTone, LockPlace place) {
    SetTone(button, locked ? Tone::Locked : openTone);
    SceneObject* lock = button.Object().Find("lock");
    // The lock is made on the first locking only, so a button that was never locked carries none.
    // Its size and place are settled then, and a later call with another `place` does not move it.
    // On a button 100 high it is 42 wide before the words, or 29 in the corner.
    if (!lock && locked) {
        const bool inCorner = place == LockPlace::Corner;
        const float side = SizeOf(button).y * (inCorner ? CORNER_LOCK_SHARE : LOCK_SHARE);
        const Spot spot = inCorner
                              ? Spot::TopLeft(CORNER_LOCK_MARGIN, -CORNER_LOCK_MARGIN, side, side)
                              : Spot::Left(LOCK_MARGIN, SHADOW / 2, side, side);
        lock = &AddPicture(button.Object(), "lock", spot, "icons/lock").Object();
    }
    if (lock) {
        lock->SetActive(locked);
    }
    if (locked && button.Object().Find("label")) {
        LabelOf(button).color = Theme::MUTED;
    }
}

void Kit::SetLockedUntil(Button& button, bool locked, Tone openTone, const Caption& opens) {
    SetTone(button, locked ? Tone::Locked : openTone);
    SceneObject* tag = button.Object().Find("opens");
    // Made once, like the lock in SetLocked, so `opens` is applied on the first locking and not
    // read on later calls.
    if (!tag && locked) {
        // With 8 units to spare, a button 176 wide takes the full tag, centred; one 170 wide
        // leaves 162, less than 168, and takes the narrow tag, aligned to its right edge. Half the
        // tag's height puts its middle on the button's top edge.
        const bool narrow = SizeOf(button).x - 8 < OPENS_WIDTH;
        const Spot spot =
            narrow ? Spot::TopRight(0, OPENS_HEIGHT / 2, OPENS_NARROW_WIDTH, OPENS_HEIGHT)
                   : Spot::Top(0, OPENS_HEIGHT / 2, OPENS_WIDTH, OPENS_HEIGHT);
        // A decoration, so that a tap on it is the button's.
        Image& plate = AddPlate(button.Object(), "opens", spot, "ui/row");
        tag = &plate.Object();
        AddPicture(*tag, "lock", Spot::Left(8, 0, OPENS_LOCK, OPENS_LOCK), "icons/lock");
        // The lock covers 8 to 30 from the left, so the words start at 32.
        Text& words =
            AddLabel(*tag, "words", Spot::Fill({OPENS_LOCK + 10, 2, 6, 2}), opens, Voice::Value);
        words.size = Theme::SMALL_TYPE;
        words.color = Theme::GOLD;
    }
    if (tag) {
        tag->SetActive(locked);
    }
    if (locked && button.Object().Find("label")) {
        LabelOf(button).color = Theme::MUTED;
    }
}
