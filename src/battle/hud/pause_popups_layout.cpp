/*
 * Lays out the pause popup and the one shown after a revive. Each builder adds the popup's
 * component to the root, gives it a frame and stores the controls in its fields; what they do is
 * left to the popup classes. Both use `AddResume`, so the button looks the same in each.
 */
#include "battle/battle_builders.h"
#include "battle/hud/dialog_pause_ads.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/hud/ui_pause.h"
#include "core/screens/screens.h"

namespace {

// The room inside the frame once the padding is taken off both sides.
constexpr float WIDTH = Theme::POPUP_WIDTH - 2 * PopupFrame::PADDING;

/// A whole line that is one switch. Answers the switch's picture.
Image& AddSwitchLine(Button& line, Sprite icon, const Caption& caption) {
    SceneObject& object = line.Object();
    line.pressedScale = 0.98f;
    Kit::AddPicture(object, "icon", Spot::Left(20, 0, 48, 48), std::move(icon));
    Kit::AddLabel(object, "label", Spot::Left(86, 0, 320, 60), caption, Voice::Value, Anchor::LEFT);
    // Drawn as on at first, whatever the setting. The popup is given this picture and both switch
    // sprites.
    return Kit::AddPicture(object, "switch", Spot::Right(-16, 0, 112, 56), "ui/toggle_on");
}

Button& AddResume(SceneObject& content, float y) {
    return Kit::AddButton(content, "btnResume", Spot::Bottom(0, y, WIDTH, 108),
                          Words("pause_resume"), Tone::Amber);
}

}  // namespace

void BuildUIPause(SceneObject& root) {
    auto& popup = root.Add<UIPause>();
    // Without a battle screen the popup keeps its own defaults.
    if (const Ref<UIGameplay> screen = UIGameplay::instance) {
        popup.endless = screen->endless;
        popup.bossLevel = screen->bossLevel;
    }
    SceneObject& content = AddPopupFrame(popup, Words("pause_title"), 590).content;
    popup.sprEnable = "ui/toggle_on";
    popup.sprDisable = "ui/toggle_off";
    popup.btnSound =
        Kit::AddBareButton(content, "btnSound", Spot::Top(0, -14, WIDTH, 88), "ui/row");
    popup.imgSound = AddSwitchLine(*popup.btnSound, "icons/sound", Words("setting_sound"));
    popup.btnMusic =
        Kit::AddBareButton(content, "btnMusic", Spot::Top(0, -114, WIDTH, 88), "ui/row");
    popup.imgMusic = AddSwitchLine(*popup.btnMusic, "icons/music", Words("setting_music"));
    // The menu button fills the bottom 88, so a height of 108 leaves a gap of 20.
    popup.btnResume = AddResume(content, 108);
    popup.btnMenu = Kit::AddButton(content, "btnMenu", Spot::Bottom(0, 0, WIDTH, 88), "icons/home",
                                   Words("pause_menu"));
}

void BuildDialogPauseAds(SceneObject& root) {
    auto& popup = root.Add<DialogPauseAds>();
    SceneObject& content = AddPopupFrame(popup, Words("msg_get_ready"), 548).content;
    Kit::AddHalo(content, Spot::Top(0, 30, 240, 240), Theme::CYAN);
    Kit::AddPicture(content, "shield", Spot::Top(0, -25, 130, 130), "items/shield")
        .Object()
        .Add<Bobbing>(6);
    Kit::AddLabel(content, "message", Spot::Top(0, -178, WIDTH, 80), Words("revive_ready"));
    // `DialogPauseAds` binds this button in its first frame without checking it, so it has to be
    // set here.
    popup.btnResume = AddResume(content, 0);
}
