// The clan popups that fill in a clan: creating, editing, and choosing its picture.
#include "community/clans/clan_popups.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "community/clans/clan_home_manager.h"
#include "community/clans/clan_lists.h"
#include "community/clans/clan_popup_parts.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/dialogs/ui_wating.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "kit/buttons.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/wallet/gold_inapp.h"

namespace {

// The bound for the random picture that a new clan starts with.
constexpr int CLAN_PICTURES = 20;
// Every 20 player levels add one step of LEVEL_STEP, which keeps the highest requirement at about
// half the player's level.
constexpr int LEVELS_PER_STEP = 20;
constexpr int FEE_ROUNDING = 1000;

// Accepts only text that is a whole number from start to end. Empty text, "12a", a leading space
// or a value too large for an int all give 0, while "-5" gives -5.
int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

using namespace ClanPopupParts;

// Create and edit.

void ClanFormPopup::ChangeAvatar() {
    PlayClick();
    // The chooser must be switched on before `Show`. It gets the form's present picture to mark,
    // and its `Select` brings the choice back through the overload below.
    Home().PopupChooseAvatar->Object().SetActive(true);
    Home().PopupChooseAvatar->Show(Avatar, typeAvatar);
}

void ClanFormPopup::ChangeAvatar(int image, int type) {
    ShowClanPicture(*avatar, image, type);
    Avatar = image;
    typeAvatar = type;
    // Comes after `typeAvatar` is stored, because the create popup works out the price from it.
    ShowPrice();
}

void PopupCreatClan::ShowPrice() {
    crystalPrice->SetText(std::to_string(typeAvatar == 1 ? Clan::CreatClan::VIP_CRYSTAL_PRICE
                                                         : Clan::CreatClan::CRYSTAL_PRICE));
}

// Builds the levels a clan may require from the player's own level. Level 65 gives 65 / 20 = 3
// steps above zero: 0, 10, 20 and 30. The zero entry keeps the table from being empty, which
// `WriteSteppers` relies on.
void ClanFormPopup::BuildLevelSteps() {
    reqLevel.clear();
    const int steps = Progress::LEVEL.Get() / LEVELS_PER_STEP;
    for (int step = 0; step <= steps; ++step) {
        reqLevel.push_back(step * LEVEL_STEP);
    }
}

// Brings both indexes back inside their tables, then redraws labels and arrows. The arrow handlers
// can therefore step without checking: with four levels, an index of 4 returns to 3.
// `BuildLevelSteps` must have run first, as an empty table has no valid index.
void ClanFormPopup::WriteSteppers() {
    reqLevelValue = std::clamp(reqLevelValue, 0, static_cast<int>(reqLevel.size()) - 1);
    joinFeeValue = std::clamp(joinFeeValue, 0, static_cast<int>(reqGol.size()) - 1);
    levelText->SetText(std::to_string(reqLevel[reqLevelValue]));
    feeText->SetText(Grouped(reqGol[joinFeeValue]));
    CheckReqLevel();
    CheckJoinGold();
}

void ClanFormPopup::ClickBtTraiLevel() {
    PlayClick();
    --reqLevelValue;
    WriteSteppers();
}

void ClanFormPopup::ClickBtnPhaiLevel() {
    PlayClick();
    ++reqLevelValue;
    WriteSteppers();
}

void ClanFormPopup::CheckReqLevel() {
    SetShown(btnLeftLevel, reqLevelValue > 0);
    SetShown(btnRightLevel, reqLevelValue < static_cast<int>(reqLevel.size()) - 1);
}

void ClanFormPopup::ClickBtTraiJoin() {
    PlayClick();
    --joinFeeValue;
    WriteSteppers();
}

void ClanFormPopup::ClickBtnPhaiJoin() {
    PlayClick();
    ++joinFeeValue;
    WriteSteppers();
}

void ClanFormPopup::CheckJoinGold() {
    SetShown(btnLeftJoin, joinFeeValue > 0);
    SetShown(btnRightJoin, joinFeeValue < static_cast<int>(reqGol.size()) - 1);
}

void ClanFormPopup::LogNotice(const std::string& text) {
    notiOb->SetActive(true);
    notiText->SetText(text);
}

// At player level 45 the limit is 22, so a typed 30 becomes 22 and a typed 10 stays. Text that
// isn't a number counts as 0 and is left alone.
void ClanFormPopup::CheckLevelRequired(TextInput& input) {
    const int most = Progress::LEVEL.Get() / 2;
    if (ParseInt(input.GetText()) > most) {
        input.SetText(std::to_string(most));
    }
}

void ClanFormPopup::CheckReqFeeJoin(const std::string& typed) {
    // The integer division drops the remainder: 12345 becomes 12 and then 12000. Text that isn't a
    // number shows as 0.
    feeText->SetText(Grouped(ParseInt(typed) / FEE_ROUNDING * FEE_ROUNDING));
}

// Reads the level back from the label, which works because `WriteSteppers` writes it without digit
// grouping. The fee label is grouped, so the fee is taken from `reqGol` by index instead.
int ClanFormPopup::LevelOfLabel() const {
    return ParseInt(levelText->GetText());
}

void PopupCreatClan::OnFirstFrame() {
    PopupClan::OnFirstFrame();
    levelText->SetText("0");
    feeText->SetText("0");
    // Finishing an edit of the name or description hides the notice that `LogNotice` shows.
    const auto hideNotice = [this](const std::string&) { notiOb->SetActive(false); };
    nameInput->onEndEdit.Add(*this, hideNotice);
    descriptionInput->onEndEdit.Add(*this, hideNotice);
    btnLeftLevel->onClick.Add(*this, &ClanFormPopup::ClickBtTraiLevel);
    btnRightLevel->onClick.Add(*this, &ClanFormPopup::ClickBtnPhaiLevel);
    btnLeftJoin->onClick.Add(*this, &ClanFormPopup::ClickBtTraiJoin);
    btnRightJoin->onClick.Add(*this, &ClanFormPopup::ClickBtnPhaiJoin);
    // The lambda picks the overload without arguments, the one that opens the chooser.
    btnAvatar->onClick.Add(*this, [this] { ChangeAvatar(); });
    // Must come before `CheckReqLevel`, which compares the index with the size of this table.
    BuildLevelSteps();
    CheckReqLevel();
    CheckJoinGold();
}

// Each opening starts from a random basic picture, which also resets the price to the basic one.
// The other fields keep what was entered before.
void PopupCreatClan::Show() {
    Avatar = Random::Int(0, CLAN_PICTURES);
    ChangeAvatar(Avatar, 0);
    PopupClan::Show();
}

// Checks gold, then crystals, then the name, and stops at the first that fails. Nothing is taken
// from the wallet here; the request goes to the clan screen.
void PopupCreatClan::Creat() {
    PlayClick();
    GoldInapp& wallet = GoldInapp::Instance();
    if (!wallet.CheckGold(GOLD_NEEDED)) {
        return OfferShop("msg_not_enough_gold", COINS_TAB, true);
    }
    // The same choice as in `ShowPrice`, so the amount checked is the amount shown.
    const int crystals =
        typeAvatar == 1 ? Clan::CreatClan::VIP_CRYSTAL_PRICE : Clan::CreatClan::CRYSTAL_PRICE;
    if (!wallet.CheckCrystal(crystals)) {
        return OfferShop("msg_not_enough_crystal", COINS_TAB, true);
    }
    if (nameInput->GetText().empty()) {
        DialogConfirm::Instance().Show(Tr("clan_msg_must_name"), {}, {}, Tr("clan_title"));
        return;
    }
    Home().CreatClan(nameInput->GetText(), descriptionInput->GetText(), LevelOfLabel(),
                     reqGol[joinFeeValue], Avatar, typeAvatar);
}

void PopupEditClan::OnFirstFrame() {
    PopupClan::OnFirstFrame();
    btnLeftLevel->onClick.Add(*this, &ClanFormPopup::ClickBtTraiLevel);
    btnRightLevel->onClick.Add(*this, &ClanFormPopup::ClickBtnPhaiLevel);
    btnLeftJoin->onClick.Add(*this, &ClanFormPopup::ClickBtTraiJoin);
    btnRightJoin->onClick.Add(*this, &ClanFormPopup::ClickBtnPhaiJoin);
    btnAvatar->onClick.Add(*this, [this] { ChangeAvatar(); });
}

void PopupEditClan::Show() {
    const Clan::ClanInfo& clan = GAMESTATE::clanInfo;
    ChangeAvatar(clan.avatar, clan.avatarVip);
    // Rebuilt at each opening, since the player's level may have risen. It has to come before
    // `WriteSteppers`, which clamps against this table.
    BuildLevelSteps();
    nameLabel->SetText(clan.name);
    descriptionInput->SetText(clan.description);
    // Whatever the server holds, the steppers stay on their tables.
    reqLevelValue = std::max(clan.reqLevel, 0) / LEVEL_STEP;
    // Turns the stored fee into an index, with the second entry, 10000, as the step. A fee of
    // 35000 gives index 3 and shows 30000, while 250000 gives 25, which is clamped to the last
    // entry, 100000.
    joinFeeValue = std::max(clan.joinFee, 0) / reqGol[1];
    WriteSteppers();
    PopupClan::Show();
}

void PopupEditClan::Edit() {
    PlayClick();
    if (nameLabel->GetText().empty()) {
        DialogConfirm::Instance().Show(Tr("clan_msg_must_name"), {}, {}, Tr("clan_title"));
        return;
    }
    const Clan::ClanInfo& clan = GAMESTATE::clanInfo;
    int gold = 0;
    int crystals = 0;
    // Only a changed picture or kind costs anything; other edits send 0 gold and 0 crystals. A
    // premium picture costs crystals and a basic one gold, never both.
    if (Avatar != clan.avatar || typeAvatar != clan.avatarVip) {
        GoldInapp& wallet = GoldInapp::Instance();
        if (typeAvatar == 1) {
            crystals = PICTURE_CRYSTALS;
            if (!wallet.CheckCrystal(crystals)) {
                return OfferShop("msg_not_enough_crystal", COINS_TAB, true);
            }
        } else {
            gold = PICTURE_GOLD;
            if (!wallet.CheckGold(gold)) {
                return OfferShop("msg_not_enough_gold", COINS_TAB, true);
            }
        }
    }
    Home().EditClan(nameLabel->GetText(), descriptionInput->GetText(), LevelOfLabel(),
                    reqGol[joinFeeValue], Avatar, typeAvatar, gold, crystals);
}

// The picture chooser.

void PopupChooseAvatar::Show(int currentAvatar, int currentType) {
    idAvatar = currentAvatar;
    // The page shown is the kind chosen, whatever page was left open last time.
    typeAvatar = currentType != 0 ? 1 : 0;
    ShowPage();
    // The fee is shown only to a player who already has a clan, since `Edit` charges for a new
    // picture.
    feeEditBasic->SetActive(GAMESTATE::clanInfo.clanId != 0);
    for (std::size_t i = 0; i < basicButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        // The chooser opens many times, so old listeners are removed first, or one click would run
        // several times. Each lambda copies its own index. `premiumButtons` must be at least as
        // long as `basicButtons`, whose size drives the loop.
        basicButtons[i]->onClick.Clear();
        basicButtons[i]->onClick.Add(*this, [this, index] { ActionChooseAvatar(index, 0); });
        premiumButtons[i]->onClick.Clear();
        premiumButtons[i]->onClick.Add(*this, [this, index] { ActionChooseAvatar(index, 1); });
    }
    PopupClan::Show();
}

// Shows one page and marks the chosen picture on it, clearing the marks of the other. The label
// names the page that `Next` would open. `isChoosePremium` needs an entry for each one in
// `isChoose`.
void PopupChooseAvatar::ShowPage() {
    nextLabel->SetText(typeAvatar == 0 ? Tr("clan_premium") : Tr("clan_basic"));
    basicAvatar->SetActive(typeAvatar == 0);
    premiumAvatar->SetActive(typeAvatar != 0);
    bgPremium->SetActive(typeAvatar != 0);
    for (std::size_t i = 0; i < isChoose.size(); ++i) {
        const bool chosen = static_cast<int>(i) == idAvatar;
        isChoose[i]->SetActive(chosen && typeAvatar == 0);
        isChoosePremium[i]->SetActive(chosen && typeAvatar != 0);
    }
}

void PopupChooseAvatar::ActionChooseAvatar(int chosen, int type) {
    PlayClick();
    idAvatar = chosen;
    // Only the clicked page's marks change here; `ShowPage` redraws both sets when the page is
    // switched.
    const auto& marks = type == 0 ? isChoose : isChoosePremium;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i]->SetActive(static_cast<int>(i) == chosen);
    }
}

void PopupChooseAvatar::Next() {
    PlayClick();
    // The chosen index is kept across pages: with picture 4 marked on the basic page, picture 4 is
    // marked on the premium page too.
    typeAvatar = typeAvatar != 0 ? 0 : 1;
    ShowPage();
}

void PopupChooseAvatar::Select() {
    PlayClick();
    ClanHomeManager& home = Home();
    // The form that opened the chooser is still switched on beneath it, which tells where the
    // choice belongs. It takes the picture before the screen goes back.
    if (home.popupCreatClan->Object().IsActiveSelf()) {
        home.popupCreatClan->ChangeAvatar(idAvatar, typeAvatar);
        home.BackAction();
    }
    if (home.popupEditClan->Object().IsActiveSelf()) {
        home.popupEditClan->ChangeAvatar(idAvatar, typeAvatar);
        home.BackAction();
    }
}
