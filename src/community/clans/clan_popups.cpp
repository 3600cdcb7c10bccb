#include "community/clans/clan_popups.h"

#include <algorithm>
#include <charconv>

#include "community/clans/clan_home_manager.h"
#include "community/clans/clan_lists.h"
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

constexpr const char* TITLE = "Clan";
constexpr const char* END_EVENT = "EndAnimation";
constexpr int COINS_TAB = 0;
constexpr int CRYSTAL_TAB = 3;
constexpr int CLAN_PICTURES = 20;
constexpr int LEVELS_PER_STEP = 20;
constexpr int FEE_ROUNDING = 1000;

ClanHomeManager& Home() {
    return ClanHomeManager::Instance();
}

void OfferShop(TextKey shortage, int tab, bool overlay) {
    DialogConfirm::Instance().Show(
        Tr(shortage), [tab, overlay] { DialogInapp::Instance().Show(tab, overlay); }, {}, TITLE);
}

void SetShown(const Ref<Button>& button, bool shown) {
    button->Object().SetActive(shown);
}

int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

struct TierGrant {
    int gold = 0;
    int crystals = 0;
    int normalChests = 0;
    int epicChests = 0;
    int clanGold = 0;
};

constexpr TierGrant TIER_GRANTS[] = {
    {1000, 0, 0, 0, 0}, {2000, 0, 0, 0, 0},  {3000, 0, 0, 0, 0}, {2000, 2, 0, 0, 0},
    {0, 0, 1, 0, 0},    {5000, 0, 0, 0, 50}, {0, 2, 0, 0, 100},  {0, 0, 2, 0, 200},
    {0, 0, 0, 1, 500},  {0, 0, 0, 2, 1000},
};

}  // namespace

// The family.

void PopupClan::OnFirstFrame() {
    anim = Object().Get<Animator>();
}

void PopupClan::Show() {
    if (anim) {
        anim->SetInt("state", 0);
    }
    ClanHomeManager::popup.emplace_back(*this);
}

void PopupClan::Hide() {
    if (anim && Object().IsActiveInHierarchy()) {
        anim->SetInt("state", 1);
    } else {
        Object().SetActive(false);
    }
}

void PopupClan::EndAnimation() {
    Object().SetActive(false);
}

void PopupClan::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == END_EVENT) {
        EndAnimation();
    }
}

// Create and edit.

void ClanFormPopup::ChangeAvatar() {
    PlayClick();
    Home().PopupChooseAvatar->Object().SetActive(true);
    Home().PopupChooseAvatar->Show(Avatar, typeAvatar);
}

void ClanFormPopup::ChangeAvatar(int image, int type) {
    ShowClanPicture(*avatar, image, type);
    Avatar = image;
    typeAvatar = type;
    ShowPrice();
}

void PopupCreatClan::ShowPrice() {
    crystalPrice->SetText(std::to_string(typeAvatar == 1 ? Clan::CreatClan::VIP_CRYSTAL_PRICE
                                                         : Clan::CreatClan::CRYSTAL_PRICE));
}

void ClanFormPopup::BuildLevelSteps() {
    reqLevel.clear();
    const int steps = Progress::LEVEL.Get() / LEVELS_PER_STEP;
    for (int step = 0; step <= steps; ++step) {
        reqLevel.push_back(step * LEVEL_STEP);
    }
}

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

void ClanFormPopup::CheckLevelRequired(TextInput& input) {
    const int most = Progress::LEVEL.Get() / 2;
    if (ParseInt(input.GetText()) > most) {
        input.SetText(std::to_string(most));
    }
}

void ClanFormPopup::CheckReqFeeJoin(const std::string& typed) {
    feeText->SetText(Grouped(ParseInt(typed) / FEE_ROUNDING * FEE_ROUNDING));
}

int ClanFormPopup::LevelOfLabel() const {
    return ParseInt(levelText->GetText());
}

void PopupCreatClan::OnFirstFrame() {
    PopupClan::OnFirstFrame();
    levelText->SetText("0");
    feeText->SetText("0");
    const auto hideNotice = [this](const std::string&) { notiOb->SetActive(false); };
    nameInput->onEndEdit.Add(*this, hideNotice);
    descriptionInput->onEndEdit.Add(*this, hideNotice);
    btnLeftLevel->onClick.Add(*this, &ClanFormPopup::ClickBtTraiLevel);
    btnRightLevel->onClick.Add(*this, &ClanFormPopup::ClickBtnPhaiLevel);
    btnLeftJoin->onClick.Add(*this, &ClanFormPopup::ClickBtTraiJoin);
    btnRightJoin->onClick.Add(*this, &ClanFormPopup::ClickBtnPhaiJoin);
    btnAvatar->onClick.Add(*this, [this] { ChangeAvatar(); });
    BuildLevelSteps();
    CheckReqLevel();
    CheckJoinGold();
}

void PopupCreatClan::Show() {
    Avatar = Random::Int(0, CLAN_PICTURES);
    ChangeAvatar(Avatar, 0);
    PopupClan::Show();
}

void PopupCreatClan::Creat() {
    PlayClick();
    GoldInapp& wallet = GoldInapp::Instance();
    if (!wallet.CheckGold(GOLD_NEEDED)) {
        return OfferShop("msg_not_enough_gold", COINS_TAB, true);
    }
    const int crystals =
        typeAvatar == 1 ? Clan::CreatClan::VIP_CRYSTAL_PRICE : Clan::CreatClan::CRYSTAL_PRICE;
    if (!wallet.CheckCrystal(crystals)) {
        return OfferShop("msg_not_enough_crystal", COINS_TAB, true);
    }
    if (nameInput->GetText().empty()) {
        DialogConfirm::Instance().Show("You must enter your Clan's name", {}, {}, TITLE);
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
    BuildLevelSteps();
    nameLabel->SetText(clan.name);
    descriptionInput->SetText(clan.description);
    // Whatever the server holds, the steppers stay on their tables.
    reqLevelValue = std::max(clan.reqLevel, 0) / LEVEL_STEP;
    joinFeeValue = std::max(clan.joinFee, 0) / reqGol[1];
    WriteSteppers();
    PopupClan::Show();
}

void PopupEditClan::Edit() {
    PlayClick();
    if (nameLabel->GetText().empty()) {
        DialogConfirm::Instance().Show("You must enter your Clan's name", {}, {}, TITLE);
        return;
    }
    const Clan::ClanInfo& clan = GAMESTATE::clanInfo;
    int gold = 0;
    int crystals = 0;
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
    feeEditBasic->SetActive(GAMESTATE::clanInfo.clanId != 0);
    for (std::size_t i = 0; i < basicButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        basicButtons[i]->onClick.Clear();
        basicButtons[i]->onClick.Add(*this, [this, index] { ActionChooseAvatar(index, 0); });
        premiumButtons[i]->onClick.Clear();
        premiumButtons[i]->onClick.Add(*this, [this, index] { ActionChooseAvatar(index, 1); });
    }
    PopupClan::Show();
}

void PopupChooseAvatar::ShowPage() {
    nextLabel->SetText(typeAvatar == 0 ? "Premium" : "Basic");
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
    const auto& marks = type == 0 ? isChoose : isChoosePremium;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i]->SetActive(static_cast<int>(i) == chosen);
    }
}

void PopupChooseAvatar::Next() {
    PlayClick();
    typeAvatar = typeAvatar != 0 ? 0 : 1;
    ShowPage();
}

void PopupChooseAvatar::Select() {
    PlayClick();
    ClanHomeManager& home = Home();
    if (home.popupCreatClan->Object().IsActiveSelf()) {
        home.popupCreatClan->ChangeAvatar(idAvatar, typeAvatar);
        home.BackAction();
    }
    if (home.popupEditClan->Object().IsActiveSelf()) {
        home.popupEditClan->ChangeAvatar(idAvatar, typeAvatar);
        home.BackAction();
    }
}

// Donate.

void PopupDonate::OnFirstFrame() {
    btnLeftGold->onClick.Add(*this, &PopupDonate::LeftBtnGold);
    btnRightGold->onClick.Add(*this, &PopupDonate::RightBtnGold);
    btnLeftCrystal->onClick.Add(*this, &PopupDonate::LeftBtnCrystal);
    btnRightCrystal->onClick.Add(*this, &PopupDonate::RightBtnCrystal);
}

void PopupDonate::Show() {
    CheckList();
    PopupClan::Show();
}

void PopupDonate::Hide() {
    Object().SetActive(false);
}

void PopupDonate::CheckList() {
    SetShown(btnLeftGold, currentIndexGold > 0);
    SetShown(btnRightGold, currentIndexGold < static_cast<int>(listDonateGold.size()) - 1);
    SetShown(btnLeftCrystal, currentIndexCrystal > 0);
    SetShown(btnRightCrystal, currentIndexCrystal < static_cast<int>(listDonateCrystal.size()) - 1);
}

void PopupDonate::WriteSteps() {
    const int gold = listDonateGold[currentIndexGold];
    const int crystals = listDonateCrystal[currentIndexCrystal];
    goldText->SetText(Grouped(gold));
    crystalText->SetText(std::to_string(crystals));
    valueClanGold->SetText(std::to_string(gold / listDonateGold[0] + crystals * 2));
    CheckList();
}

void PopupDonate::LeftBtnGold() {
    PlayClick();
    currentIndexGold = std::max(currentIndexGold - 1, 0);
    WriteSteps();
}

void PopupDonate::RightBtnGold() {
    PlayClick();
    currentIndexGold = std::min(currentIndexGold + 1, static_cast<int>(listDonateGold.size()) - 1);
    WriteSteps();
}

void PopupDonate::LeftBtnCrystal() {
    PlayClick();
    currentIndexCrystal = std::max(currentIndexCrystal - 1, 0);
    WriteSteps();
}

void PopupDonate::RightBtnCrystal() {
    PlayClick();
    currentIndexCrystal =
        std::min(currentIndexCrystal + 1, static_cast<int>(listDonateCrystal.size()) - 1);
    WriteSteps();
}

void PopupDonate::BtnDonate() {
    PlayClick();
    const int gold = listDonateGold[currentIndexGold];
    const int crystals = listDonateCrystal[currentIndexCrystal];
    const GoldInapp& wallet = GoldInapp::Instance();
    if (!wallet.CheckGold(gold)) {
        return OfferShop("msg_not_enough_gold", COINS_TAB, true);
    }
    if (!wallet.CheckCrystal(crystals)) {
        return OfferShop("msg_not_enough_crystal", CRYSTAL_TAB, false);
    }
    // Spent once the server has taken the donation.
    Home().DonateClan(gold + crystals * GOLD_PER_CRYSTAL, gold, crystals);
}

// Expand.

void PopupExpandClan::OnFirstFrame() {
    btnExpand->onClick.Add(*this, &PopupExpandClan::ClickExpand);
}

void PopupExpandClan::Show() {
    const bool most = GAMESTATE::expandCost <= 0;
    Maximun->SetActive(most);
    Expand->SetActive(!most);
    const Clan::ClanInfo& clan = GAMESTATE::clanInfo;
    currentMember->SetText(std::to_string(clan.maxSize));
    nexttMember->SetText(std::to_string(clan.maxSize + 1));
    valueExpand->SetText(Grouped(GAMESTATE::expandCost));
    PopupClan::Show();
}

void PopupExpandClan::Hide() {
    Object().SetActive(false);
}

void PopupExpandClan::ClickExpand() {
    PlayClick();
    if (GAMESTATE::clanInfo.clanGold < GAMESTATE::expandCost) {
        DialogConfirm::Instance().Show("Not enough Clan Gold", {}, {}, TITLE);
        return;
    }
    Home().Send<Clan::ExpandClan>().Request(
        BoundTo(*this, [this](bool result) { CallBack(result); }),
        BoundTo(*this, [this](std::string text) { CallBack(text); }));
}

void PopupExpandClan::CallBack(bool result) {
    if (result) {
        if (UIWating* waiting = UIWating::Existing()) {
            waiting->Hide();
        }
        Home().BackAction();
        Home().ReloadScene();
    }
}

void PopupExpandClan::CallBack(const std::string& text) {
    Home().HideWithText(text);
}

// Clan-point rewards.

void PopupClanPointReward::Show() {
    Check();
    PopupClan::Show();
}

void PopupClanPointReward::Check() {
    const int claimed = ClanHomeManager::checkClaimAccum;
    const int points = GAMESTATE::memberInfo.point;
    myPoint->SetText(Grouped(points));
    for (std::size_t i = 0; i < btnReceive.size(); ++i) {
        const int tier = static_cast<int>(i);
        const bool received = tier < claimed;
        const bool next = tier == claimed && points >= targetAward[i];
        bgReceived[i]->SetActive(received);
        bgSelect[i]->SetActive(next);
        btnReceive[i]->onClick.Clear();
        btnReceive[i]->interactable = next;
        btnReceive[i]->Object().SetActive(!received);
        Kit::SetTone(*btnReceive[i], next ? Tone::Amber : Tone::Waiting);
        if (next) {
            btnReceive[i]->onClick.Add(*this, &PopupClanPointReward::ClaimAccum);
        }
    }
}

void PopupClanPointReward::ClaimAccum() {
    PlayClick();
    Home().Send<Clan::ClaimAccumClanAward>().Request(
        BoundTo(*this, [this](bool result) { CallBackReQuest(result); }),
        BoundTo(*this, [this](std::string text) { CallBackReQuest(text); }));
}

void PopupClanPointReward::CallBackReQuest(bool result) {
    if (!result) {
        return;
    }
    // Only the count that answers this claim grants a tier.
    Home().Send<Clan::CheckClaimAccumClanAward>().Request(
        BoundTo(*this, [this](int claimed) { CheckClaimAccum(claimed); }));
}

void PopupClanPointReward::CallBackReQuest(const std::string& text) {
    Home().HideWithText(text);
}

void PopupClanPointReward::CheckClaimAccum(int result) {
    ShowClaimed(result);
    Collect(result);
    if (UIWating* waiting = UIWating::Existing()) {
        waiting->Hide();
    }
}

void PopupClanPointReward::ShowClaimed(int result) {
    Home().CheckClaimAccum(result);
    Check();
}

void PopupClanPointReward::Collect(int i) {
    AnalysticManager::ExchangeRewardClan(i);
    if (i < 1 || i > static_cast<int>(std::size(TIER_GRANTS))) {
        return;
    }
    const TierGrant& grant = TIER_GRANTS[i - 1];
    GoldInapp& wallet = GoldInapp::Instance();
    if (grant.gold > 0) {
        wallet.UpdateGold(grant.gold, CollectGold::ClanReward);
    }
    if (grant.crystals > 0) {
        wallet.UpdateCrystal(grant.crystals, CollectCrystal::ClanReward);
    }
    if (grant.normalChests > 0) {
        ItemManager::AddNormalChest(grant.normalChests, CollectChest::ClanReward);
    }
    if (grant.epicChests > 0) {
        ItemManager::AddEpicChest(grant.epicChests, CollectChest::ClanReward);
    }
    GAMESTATE::memberInfo.gold += grant.clanGold;
}

// The shop.

void PopupShop::OnCreate() {
    Instance = *this;
}

void PopupShop::OnFirstFrame() {
    txtMyClanGold->SetText(std::to_string(GAMESTATE::memberInfo.gold));
}

void PopupShop::OnDestroy() {
    Instance = nullptr;
}

void PopupShop::Show() {
    Check();
    PopupClan::Show();
}

void PopupShop::Hide() {
    Object().SetActive(false);
}

void PopupShop::Purchase(int idPack, int price) {
    idPackPurchase = idPack;
    Home().Send<Clan::ConsumeClanGold>().Request(
        price, BoundTo(*this, [this](bool result) { ConsumeGoldCallBack(result); }),
        BoundTo(*this, [this](std::string text) { ConsumeGoldCallBack(text); }));
}

void PopupShop::Check() {
    txtMyClanGold->SetText(std::to_string(GAMESTATE::memberInfo.gold));
    for (const Ref<ExchangeIteClan>& row : rows) {
        row->Check();
    }
}

void PopupShop::AddItem() {
    AnalysticManager::BuyItemInShopCLan(idPackPurchase);
    const ClanShopPack pack = ClanShopPackOf(idPackPurchase);
    if (pack.gold > 0) {
        GoldInapp::Instance().UpdateGold(pack.gold, CollectGold::ShopClan);
    }
    if (pack.crystals > 0) {
        GoldInapp::Instance().UpdateCrystal(pack.crystals, CollectCrystal::ShopClan);
    }
    if (pack.key != nullptr) {
        Store::SetInt(pack.key, 1);
    }
}

void PopupShop::ConsumeGoldCallBack(bool result) {
    if (!result) {
        return;
    }
    Home().HideWithText("Done");
    AddItem();
    Check();
}

void PopupShop::ConsumeGoldCallBack(const std::string& text) {
    Home().HideWithText(text);
}

// The monthly reward.

void PopupReward::Show(const Clan::MemberRewardHistory& history) {
    const Clan::ClanInfo& clan = GAMESTATE::clanInfo;
    ShowClanPicture(*avatar, clan.avatar, clan.avatarVip);
    txtNameClan->SetText(clan.name);
    txtPointClan->SetText(std::to_string(clan.clanPoint));
    // A share of 0 would make the total endless.
    const int total = history.rate > 0 ? static_cast<int>(history.prize / history.rate) : 0;
    txtTotalClanGold->SetText(std::to_string(total));
    txtMyClanGold->SetText(std::to_string(history.prize));
    txtDescription->SetText("Total Clan's Gold");
    txtDescriptionMyGold->SetText(
        fmt::format("You've got {:g}% of total Clan's Gold", history.rate * 100));
    PopupClan::Show();
}

// Lists.

void PopupListAskJoinClan::Show(const std::vector<Clan::JoinClanReq>& list) {
    noReq->SetActive(list.empty());
    for (const Ref<ShowRequestJoinClan>& row : rows) {
        row->Object().SetActive(false);
    }
    for (std::size_t i = 0; i < std::min(rows.size(), list.size()); ++i) {
        rows[i]->Object().SetActive(true);
        rows[i]->ShowInfor(list[i]);
    }
    PopupClan::Show();
}

void PopupSentListAskJoinClan::OnEnable() {
    for (const Ref<JoinClanRequets>& row : rows) {
        row->Object().SetActive(false);
    }
}

void PopupSentListAskJoinClan::Show(const std::vector<Clan::JoinClanReq>& list) {
    noReq->SetActive(list.empty());
    for (const Ref<JoinClanRequets>& row : rows) {
        row->Object().SetActive(false);
    }
    int refunded = 0;
    for (std::size_t i = 0; i < std::min(rows.size(), list.size()); ++i) {
        if (list[i].status == Clan::JoinClanReqStatus::REJECTED) {
            refunded += list[i].fee;
            continue;
        }
        rows[i]->Object().SetActive(true);
        rows[i]->ShowInfor(list[i]);
    }
    PopupClan::Show();
    if (refunded > 0) {
        DialogConfirm::Instance().Show(
            fmt::format("Your Clan join fees of {} Gold are refunded!", refunded));
    }
}

void PopupTopClan::Show(const std::vector<Clan::ClanInfo>& clans) {
    list->ShowList(clans);
    PopupClan::Show();
}

void PopupTopMember::Show(const std::vector<Clan::MemberInfo>& members) {
    list->ShowList(members);
    PopupClan::Show();
}

void PopupNotification::Show(const std::string& notification, Action onYesAction,
                             Action onNoAction) {
    text->SetText(notification);
    btnYes->Object().SetActive(true);
    if (onYesAction) {
        actionYes = std::move(onYesAction);
    }
    btnNo->Object().SetActive(static_cast<bool>(onNoAction));
    if (onNoAction) {
        actionNo = std::move(onNoAction);
    }
    PopupClan::Show();
}

void PopupNotification::ButtonYes() {
    if (actionYes) {
        actionYes();
    }
    Home().BackAction();
}

void PopupNotification::ButtonNo() {
    if (actionNo) {
        actionNo();
    }
    Home().BackAction();
}
