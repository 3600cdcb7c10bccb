/*
 * Builds the widgets of the popup before a special mission and of the result dialog after it. Each
 * builder adds the component first and then stores references to the new widgets in its fields.
 * Button handlers are attached later, in the components' own first frame, so the fields must be
 * filled by then. Titles and mission pictures start empty, because they depend on the mission.
 */
#include "home/boosters/booster_parts.h"
#include "home/home_builders.h"
#include "home/missions/ui_end_special_mode.h"
#include "home/missions/ui_level_special.h"

namespace {

void AddRequirement(SceneObject& content, UILevelSpecial& popup) {
    SceneObject& panel =
        Kit::AddPanel(content, "requirement", Spot::Top(0, 0, 556, 236), Surface::Inset);
    const Spot caption = Spot::Top(0, -8, 520, 36);
    const Spot stage = Spot::Centre(0, -2, 372, 140);
    popup.shipQuest = Kit::AddBox(panel, "shipQuest");
    Kit::AddLabel(*popup.shipQuest, "caption", caption, Words("msg_you_must_have_ship"),
                  Voice::Note);
    popup.imgShip = Kit::AddPicture(*popup.shipQuest, "imgShip", stage, {});

    popup.skinQuest = Kit::AddBox(panel, "skinQuest");
    Kit::AddLabel(*popup.skinQuest, "caption", caption, Words("home_skin_needed"), Voice::Note);
    // Three pictures of 120 with two gaps of 4 take 368 of the 372 available.
    SceneObject& skins = Kit::AddRow(*popup.skinQuest, "skins", stage, 4);
    for (Ref<Image>& picture : popup.imgSkins) {
        picture = Kit::AddPicture(skins, "skin", Spot::Sized(120, 140), {});
    }

    Text& missing = Kit::AddAmount(panel, "disableShip", Spot::Bottom(0, 8, 520, 34), "icons/lock",
                                   Words("home_ship_missing"));
    missing.color = Theme::DANGER;
    // The parent is kept, not the text, so that the whole row goes on and off together.
    popup.disableShip = missing.Object().Parent();
    popup.btnBackQuest =
        Kit::AddIconButton(panel, "btnBackQuest", Spot::Left(10, 0, 76, 100), "icons/left");
    popup.btnNextQuest =
        Kit::AddIconButton(panel, "btnNextQuest", Spot::Right(-10, 0, 76, 100), "icons/right");
}

// Works for a row whose parent has a child named "icon" with an Image. Both lookups are
// dereferenced unchecked, so renaming that child would break the reward pictures.
Image& IconBeside(const Text& figure) {
    return *figure.Object().Parent()->Find("icon")->Get<Image>();
}

}  // namespace

void BuildUILevelSpecial(SceneObject& root) {
    auto& popup = root.Add<UILevelSpecial>();
    root.Add<LoadoutReceipt>();
    const PopupFrame frame = AddPopupFrame(popup, {}, 976);
    popup.txtTitle = frame.title;
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    AddRequirement(frame.content, popup);
    // The reward row starts at 250 and the rack at 334, which leaves 84 for the row's height.
    popup.txtItem =
        Kit::AddFigureRow(frame.content, "reward", Spot::Top(0, -250, 556, Theme::ROW_HEIGHT),
                          Words("title_reward"), "icons/gold");
    // Kept because the reward's kind changes with the mission, so the gold icon is just the
    // starting picture.
    popup.iconItem = IconBeside(*popup.txtItem);
    popup.rack = AddBoosterRack(frame.content, Spot::Top(0, -334, 556, 358));
    popup.btnStart = Kit::AddButton(frame.content, "btnStart", Spot::Bottom(0, 0, 380, 108),
                                    Words("home_start"), Tone::Amber);
}

UIEndSpecialMode& UIEndSpecialMode::Build(SceneObject& canvas) {
    const DialogFrame frame =
        Kit::AddDialog(canvas, "SpecialResult", {}, {Theme::POPUP_WIDTH, 720});
    auto& result = frame.root.Add<UIEndSpecialMode>();
    SceneObject& panel = frame.panel;
    result.txtTitle = frame.title;
    result.txtMission =
        Kit::AddLabel(panel, "txtMission", Spot::Top(0, -28, 520, 48), {}, Voice::Heading);
    const Spot light = Spot::Top(0, -30, 400, 400);
    result.lightStar = Kit::AddHalo(panel, light);
    result.lightDead =
        Kit::AddPicture(panel, "lightDead", light, "ui/glow_round", Theme::DANGER.WithAlpha(0.35f))
            .Object();
    // Both lights start off, and the result turns on the one that fits.
    result.lightStar->SetActive(false);
    result.lightDead->SetActive(false);
    result.imgShip = Kit::AddPicture(panel, "imgShip", Spot::Top(0, -96, 270, 270), {});

    result.txtTime = Kit::AddFigureRow(panel, "time", Spot::Bottom(0, 240, 556, Theme::ROW_HEIGHT),
                                       Words("msg_time"), "icons/clock");
    // This row starts 82 below the time row, so a row height above 82 would make the two overlap.
    result.txtAward =
        Kit::AddFigureRow(panel, "reward", Spot::Bottom(0, 158, 556, Theme::ROW_HEIGHT),
                          Words("title_reward"), "icons/gold");
    result.imgAward = IconBeside(*result.txtAward);

    SceneObject& buttons =
        Kit::AddRow(panel, "buttons", Spot::Bottom(0, 36, 556, Theme::BUTTON_HEIGHT));
    const Spot small = Spot::Sized(160, Theme::BUTTON_HEIGHT);
    result.btnHome = Kit::AddButton(buttons, "btnHome", small, Words("home_home"));
    result.btnReplay = Kit::AddButton(buttons, "btnReplay", small, Words("home_replay"));
    // The buttons take 160 + 160 + 208 = 528 of the row's 556, which leaves 28 for the gaps.
    result.btnNext = Kit::AddButton(buttons, "btnNext", Spot::Sized(208, Theme::BUTTON_HEIGHT),
                                    Words("home_next"), Tone::Amber);
    return result;
}
