/*
 * Builds the gift screen and the two gift code popups, and connects their parts to the classes
 * that run them. Whatever depends on the award starts empty or hidden, to be filled through the
 * references stored in the view. The menu scene comes first in BuildGift, since it supplies both
 * the screen to build on and the back button that OK relies on.
 */
#include "core/dialogs/dialog_parts.h"
#include "engine/ui/text_input.h"
#include "home/screen/menu_scene.h"
#include "rewards/awards/gift_code_popups.h"
#include "rewards/awards/manager_gift.h"
#include "rewards/panel/reward_parts.h"
#include "rewards/rewards_builders.h"

namespace {

constexpr int CODE_LENGTH_LIMIT = 12;

// The card starts switched off, so a slot that the award does not fill leaves no empty frame on
// the screen.
ManagerGift::Slot AddSlot(SceneObject& row, float width, float height) {
    const PrizeTile tile = AddPrizeTile(row, "slot", Spot::Sized(width, height));
    tile.card.Object().SetActive(false);
    tile.picture.Object().Add<PopIn>(0.3f);
    return {tile.picture, tile.figure};
}

TextInput& AddCodeField(SceneObject& content) {
    SceneObject& field =
        Kit::AddPanel(content, "_InputFiled", Spot::Top(0, -110, 420, 88), Surface::Inset);
    auto& input = field.Add<TextInput>();
    // A configured gift code has to keep to these limits, at most 12 letters and digits, or it
    // cannot be typed in.
    input.characterLimit = CODE_LENGTH_LIMIT;
    input.content = TextInput::Content::LettersAndDigits;
    input.SetParts(Kit::AddLabel(field, "text", Spot::Fill(Insets::All(12)), {}, Voice::Value));
    return input;
}

}  // namespace

void BuildGift(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::LEVEL_MAP);
    SceneObject& screen = menu.screen;
    auto& view = screen.Add<ManagerGift>();
    Kit::AddHalo(screen, Spot::Centre(0, 60, 900, 900));
    Kit::AddLabel(screen, "banner", Spot::Centre(0, 440, 660, 100), Words("msg_you_got"),
                  Voice::Banner);
    view.Tit = Kit::AddLabel(screen, "Tit", Spot::Centre(0, 350, 640, 76), {});
    // The title arrives with the award from outside the game, so it is shown as plain text and any
    // markup in it is not acted on.
    view.Tit->richText = false;

    SceneObject& goods = Kit::AddRow(screen, "goods", Spot::Centre(0, 170, 672, 230));
    // The loop takes each slot by reference, so the assignment fills the view's own array.
    for (ManagerGift::Slot& slot : view.goods) {
        slot = AddSlot(goods, 200, 230);
    }
    // Two slots of 307 take 614 of the row's 672 and leave 58 for spacing.
    SceneObject& specials = Kit::AddRow(screen, "specials", Spot::Centre(0, -140, 672, 340));
    view.card = AddSlot(specials, 307, 340);
    view.skin = AddSlot(specials, 307, 340);
    view.card.words->size = view.skin.words->size = Theme::BODY_TYPE;
    // A child of the card's picture that fills it, so it is hidden along with the card. It has no
    // picture of its own at first.
    view.khung = Kit::AddPicture(view.card.picture->Object(), "khung", Spot::Fill(), {});
    AddSparks(screen, "celebration", {0, 170});
    // Clicks the menu's back button instead of leaving by itself, so both buttons take the same
    // way out.
    Kit::AddButton(screen, "btnOk", Spot::Centre(0, -430, 320, Theme::BUTTON_HEIGHT),
                   Words("btn_ok"), Tone::Amber)
        .onClick.Add(*menu.btnBack, &Button::Click);
}

void BuildUIDialogGiftCode(SceneObject& root) {
    auto& popup = root.Add<UIDialogGiftCode>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_gift_code"), 480);
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, &UIDialogGiftCode::OnCloseClick);
    // The prompt and the error share this spot because checkcode hides the one as it shows the
    // other. The error therefore starts hidden.
    const Spot message = Spot::Top(0, -10, 540, 84);
    popup.FillText =
        Kit::AddLabel(frame.content, "FillText", message, Words("msg_enter_gift_code")).Object();
    Text& error = Kit::AddLabel(frame.content, "TextEr", message, Words("msg_gift_code_invalid"));
    error.color = Theme::DANGER;
    popup.TextEr = error.Object();
    popup.TextEr->SetActive(false);
    popup._InputFiled = AddCodeField(frame.content);
    AddAnswer(AddAnswerRow(frame.content), "btnConfirm", Words("btn_ok"), Tone::Amber)
        .onClick.Add(popup, &UIDialogGiftCode::checkcode);
}

void BuildUIFirstOpenGiftCode(SceneObject& root) {
    auto& popup = root.Add<UIFirstOpenGiftCode>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_gift_code"), 600);
    // The halo and the gift share a centre 110 below the top: 50 - 160 and -30 - 80 both give
    // -110.
    Kit::AddHalo(frame.content, Spot::Top(0, 50, 320, 320));
    Kit::AddPicture(frame.content, "gift", Spot::Top(0, -30, 160, 160), "items/gift");
    Kit::AddLabel(frame.content, "message", Spot::Top(0, -220, 540, 130),
                  Words("msg_gift_code_news"));
    AddOkAnswer(AddAnswerRow(frame.content)).onClick.Add(popup, &UIFirstOpenGiftCode::OnCloseClick);
}
