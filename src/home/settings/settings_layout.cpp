/*
 * Builds two popups, the settings and a menu of shortcuts, each as a component on its root with a
 * frame around its content. The settings popup gets its buttons, faces and labels through fields
 * and no handlers here. The shortcut menu is wired on the spot, and all its tiles but the settings
 * one are hidden.
 */
#include "core/screens/screens.h"
#include "home/home_builders.h"
#include "home/settings/ui_service.h"
#include "home/settings/ui_setting.h"

namespace {

// The row fills the popup between the frame's padding on the left and right.
constexpr float ROW_WIDTH = Theme::POPUP_WIDTH - 2 * PopupFrame::PADDING;
constexpr float ROW_HEIGHT = 98;

// The text key's name also names the row's object. The caption ends 300 from the left edge, and
// the right side is left free for the control that the caller adds.
SceneObject& AddSettingRow(SceneObject& column, Sprite icon, TextKey words) {
    SceneObject& row =
        Kit::AddPanel(column, words.name, Spot::Sized(ROW_WIDTH, ROW_HEIGHT), Surface::Inset);
    Kit::AddPicture(row, "icon", Spot::Left(20, 0, 48, 48), std::move(icon));
    Kit::AddLabel(row, "caption", Spot::Left(84, 0, 216, 80), Words(words), Voice::Body,
                  Anchor::LEFT);
    return row;
}

// The button is larger than the picture on it, 132 wide against 112, which gives a finger some
// room. The face starts without a sprite; the popup holds one for on and one for off.
Button& AddSwitchButton(SceneObject& row, std::string_view name) {
    Button& button = Kit::AddBareButton(row, name, Spot::Right(-12, 0, 132, ROW_HEIGHT - 8));
    Kit::AddPicture(button.Object(), "face", Spot::Sized(112, 56), {});
    return button;
}

// The label starts empty, because its text is the current choice and not a fixed caption.
Button& AddChoiceButton(SceneObject& row, std::string_view name) {
    return Kit::AddButton(row, name, Spot::Right(-12, -2, 232, Theme::TOUCH_SIZE), {});
}

// A member function pointer lets one loop wire every entry, whichever method of `UIService` it
// calls.
struct Shortcut {
    const char* name;
    const char* icon;
    void (UIService::*handler)();
};

constexpr Shortcut IDLE_SHORTCUTS[] = {
    {"btnDailyGift", "icons/gift", &UIService::ClickDailyGift},
    {"btnInvite", "icons/user", &UIService::ClickInviteFacebook},
    {"btnFanpage", "icons/heart", &UIService::ClickFanpage},
    {"btnRate", "ui/star_on", &UIService::ClickRate},
    {"btnGift", "icons/ticket", &UIService::ClickGiftCode},
    {"btnMore", "icons/plus", &UIService::ClickMore},
    {"btnShareGame", "icons/share", &UIService::ClickShareGame},
    {"btnAbout", "icons/info", &UIService::ClickAbout},
    {"btnVideoChannel", "icons/video", &UIService::ClickVideoChannel},
};

}  // namespace

void BuildUISetting(SceneObject& root) {
    auto& popup = root.Add<UISetting>();
    const PopupFrame frame = AddPopupFrame(popup, Words("home_settings"), 800);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    SceneObject& rows = Kit::AddColumn(frame.content, "rows", Spot::Fill({0, 10, 0, 0}), 12);

    popup.sprEnable = "ui/toggle_on";
    popup.sprDisable = "ui/toggle_off";
    popup.btnSound =
        AddSwitchButton(AddSettingRow(rows, "icons/sound", "setting_sound"), "btnSound");
    popup.btnMusic =
        AddSwitchButton(AddSettingRow(rows, "icons/music", "setting_music"), "btnMusic");
    // Taken from the finished buttons, so these lines must follow the ones that create them. The
    // same holds for the three labels below.
    popup.imgSound = Kit::FaceOf(*popup.btnSound);
    popup.imgMusic = Kit::FaceOf(*popup.btnMusic);

    popup.btnControl =
        AddChoiceButton(AddSettingRow(rows, "icons/drag", "setting_control"), "btnControl");
    popup.btnPosition =
        AddChoiceButton(AddSettingRow(rows, "icons/touch", "setting_position"), "btnPosition");
    popup.btnLanguage =
        AddChoiceButton(AddSettingRow(rows, "icons/language", "setting_language"), "btnLanguage");
    popup.txtControl = Kit::LabelOf(*popup.btnControl);
    popup.txtPosition = Kit::LabelOf(*popup.btnPosition);
    popup.txtLanguage = Kit::LabelOf(*popup.btnLanguage);

    SceneObject& foot =
        Kit::AddRow(frame.content, "restorePurchase", Spot::Bottom(0, 0, ROW_WIDTH, 84));
    popup.btnRestorePurchase = Kit::AddButton(foot, "btnRestorePurchase", Spot::Sized(420, 84),
                                              Words("home_restore_purchases"), Tone::Dark);
    popup.btnSaveData = Kit::AddIconButton(foot, "btnSaveData", Spot::Sized(84, 84), "icons/up");
    // The button exists and its field is filled, but it stays out of sight until something
    // activates it.
    popup.btnSaveData->Object().SetActive(false);
}

void BuildUIService(SceneObject& root) {
    auto& popup = root.Add<UIService>();
    const PopupFrame frame = AddPopupFrame(popup, Words("home_menu"), 310);
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, &UIService::ClickClose);
    SceneObject& tiles = Kit::AddRow(frame.content, "shortcuts", Spot::Fill());
    const Spot tile = Spot::Sized(176, 140);
    Kit::AddTileButton(tiles, "btnSetting", tile, "icons/settings", Words("home_settings"))
        .onClick.Add(popup, &UIService::ClickSetting);
    // These tiles get their names, icons and handlers like live ones and are then deactivated, so
    // activating one is enough to make it work. A new entry in the table also starts hidden.
    for (const Shortcut& shortcut : IDLE_SHORTCUTS) {
        Button& button = Kit::AddIconButton(tiles, shortcut.name, tile, shortcut.icon);
        button.onClick.Add(popup, shortcut.handler);
        button.Object().SetActive(false);
    }
}
