/*
 * Runs the clan screen's popups for donating, expanding, claiming rewards, spending clan gold and
 * showing lists. The shared base drives the opening and closing animation and puts each shown
 * popup on the clan screen's stack, so the derived `Show` methods fill their widgets first and
 * call the base afterwards. Actions that need the server go out through the clan screen, and
 * rewards are handed over only in the callbacks that follow a successful answer. Member and clan
 * figures are read from the shared game state each time a popup is filled.
 */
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
#include "kit/theme.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/wallet/gold_inapp.h"

namespace {

// Must match the event name in the closing clip, or an animated popup never gets switched off.
constexpr const char* END_EVENT = "EndAnimation";
// The shop page opened when a donation is short of crystals.
constexpr int CRYSTAL_TAB = 3;

// What one claimed tier pays. Fields left at 0 are skipped by `Collect`, and the order of the
// fields is the order of the numbers in the table below.
struct TierGrant {
    int gold = 0;
    int crystals = 0;
    int normalChests = 0;
    int epicChests = 0;
    int clanGold = 0;
};

// Runs parallel to `targetAward`, so both need the same length and order. The sixth tier, for
// example, needs 30000 points and pays 5000 gold and 50 clan gold.
constexpr TierGrant TIER_GRANTS[] = {
    {1000, 0, 0, 0, 0}, {2000, 0, 0, 0, 0},  {3000, 0, 0, 0, 0}, {2000, 2, 0, 0, 0},
    {0, 0, 1, 0, 0},    {5000, 0, 0, 0, 50}, {0, 2, 0, 0, 100},  {0, 0, 2, 0, 200},
    {0, 0, 0, 1, 500},  {0, 0, 0, 2, 1000},
};

}  // namespace

using namespace ClanPopupParts;

// The family.

void PopupClan::OnFirstFrame() {
    // Popups that override this without calling the base leave `anim` as it was, which is why
    // `Show` and `Hide` test it.
    anim = Object().Get<Animator>();
}

void PopupClan::Show() {
    if (anim) {
        // State 0 plays the opening and state 1 the closing.
        anim->SetInt("state", 0);
    }
    // Each call adds an entry to the stack, so one opening should call this once.
    ClanHomeManager::popup.emplace_back(*this);
}

void PopupClan::Hide() {
    // An animator on an inactive object doesn't advance, so the closing clip would never reach its
    // end event. Such a popup is switched off directly instead.
    if (anim && Object().IsActiveInHierarchy()) {
        anim->SetInt("state", 1);
    } else {
        Object().SetActive(false);
    }
}

void PopupClan::EndAnimation() {
    Object().SetActive(false);
}

// The last step of an animated closing: `Hide` starts the clip, and the clip's event lands here.
// Events with other names are ignored.
void PopupClan::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == END_EVENT) {
        EndAnimation();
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

// Hides the arrow that would step past either end of its table. The sizes are cast to int so that
// the comparison with the index stays signed.
void PopupDonate::CheckList() {
    SetShown(btnLeftGold, currentIndexGold > 0);
    SetShown(btnRightGold, currentIndexGold < static_cast<int>(listDonateGold.size()) - 1);
    SetShown(btnLeftCrystal, currentIndexCrystal > 0);
    SetShown(btnRightCrystal, currentIndexCrystal < static_cast<int>(listDonateCrystal.size()) - 1);
}

// Both indexes must already lie inside their tables, which the four arrow handlers ensure by
// clamping before they call this.
void PopupDonate::WriteSteps() {
    const int gold = listDonateGold[currentIndexGold];
    const int crystals = listDonateCrystal[currentIndexCrystal];
    goldText->SetText(Grouped(gold));
    crystalText->SetText(std::to_string(crystals));
    // One point for each 10000 gold and two for each crystal: 30000 gold with 4 crystals gives 3 +
    // 8 = 11. This agrees with GOLD_PER_CRYSTAL, as 30000 + 4 * 20000 = 110000 is also eleven
    // times the smallest gold step.
    valueClanGold->SetText(std::to_string(gold / listDonateGold[0] + crystals * 2));
    CheckList();
}

void PopupDonate::LeftBtnGold() {
    PlayClick();
    // The clamp holds the index at 0 even if a click arrives while the arrow is being hidden.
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

// Both balances are checked before anything is sent, gold first, so a player short of both hears
// about gold. A shortage ends the attempt with an offer of the matching shop page.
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
    // A cost of 0 or less means that the clan can't grow further, so the notice for the full size
    // replaces the offer.
    const bool most = GAMESTATE::expandCost <= 0;
    Maximun->SetActive(most);
    Expand->SetActive(!most);
    const Clan::ClanInfo& clan = GAMESTATE::clanInfo;
    currentMember->SetText(std::to_string(clan.maxSize));
    // One expansion adds one place: a clan of 30 shows 30 and 31.
    nexttMember->SetText(std::to_string(clan.maxSize + 1));
    valueExpand->SetText(Grouped(GAMESTATE::expandCost));
    PopupClan::Show();
}

void PopupExpandClan::Hide() {
    Object().SetActive(false);
}

void PopupExpandClan::ClickExpand() {
    PlayClick();
    // The cost is paid from the clan's gold, not from the player's wallet, so the shop is not
    // offered here. Having exactly the cost is enough.
    if (GAMESTATE::clanInfo.clanGold < GAMESTATE::expandCost) {
        DialogConfirm::Instance().Show(Tr("clan_msg_no_clan_gold"), {}, {}, Tr("clan_title"));
        return;
    }
    // The callbacks are bound to this popup because the answer comes later. The bool overload
    // takes the result and the text overload takes a message.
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

// Redraws every tier from the claimed count and the member's points. The count is also the index
// of the next tier, so tiers are claimed strictly in order. With 2 claimed and 12000 points, the
// first two are received and only the third, at 5000, can be claimed, though the fourth, at 10000,
// is reached too. `bgReceived` and `bgSelect` need an entry for each button.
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
        // The reward words may be fewer than the buttons, so their length is checked separately.
        if (i < txtGrant.size()) {
            txtGrant[i]->color = next ? Theme::INK : Theme::MUTED;
        }
        // This method runs again after each claim. Without clearing, listeners would pile up and
        // one click would send several claims.
        btnReceive[i]->onClick.Clear();
        btnReceive[i]->interactable = next;
        btnReceive[i]->Object().SetActive(!received);
        Kit::SetTone(*btnReceive[i], next ? Tone::Amber : Tone::Waiting);
        if (next) {
            btnReceive[i]->onClick.Add(*this, &PopupClanPointReward::ClaimAccum);
        }
    }
}

// Starts a chain of two requests: the claim itself, then a fresh claimed count. The tier is paid
// out when that count arrives in `CheckClaimAccum`.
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
    // The manager takes the new count and the tiers are redrawn before the payout, so the claimed
    // tier's button is already hidden by then.
    ShowClaimed(result);
    Collect(result);
    if (UIWating* waiting = UIWating::Existing()) {
        waiting->Hide();
    }
}

void PopupClanPointReward::ShowClaimed(int result) {
    // Comes before `Check`, which reads the count held by the manager.
    Home().CheckClaimAccum(result);
    Check();
}

// Takes the claimed count after the claim, which is the claimed tier counted from 1. A count of 8
// reads row 7 and pays two normal chests and 200 clan gold.
void PopupClanPointReward::Collect(int i) {
    AnalysticManager::ExchangeRewardClan(i);
    // A count of 0 or one beyond the table has no row, so nothing is granted.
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
    // Clan gold is kept in the member record rather than the wallet. The shop popup reads its
    // balance from the same field.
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
    // Drops the static reference so that it doesn't outlast the popup.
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
    // The answer carries only a bool, so `AddItem` finds the pack through this field. It must keep
    // its value until the answer arrives.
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

// Hands over the pack once the server has accepted the payment. A pack can hold gold, crystals, a
// stored key or a mix, and each part is tested on its own.
void PopupShop::AddItem() {
    AnalysticManager::BuyItemInShopCLan(idPackPurchase);
    const ClanShopPack pack = ClanShopPackOf(idPackPurchase);
    if (pack.gold > 0) {
        GoldInapp::Instance().UpdateGold(pack.gold, CollectGold::ShopClan);
    }
    if (pack.crystals > 0) {
        GoldInapp::Instance().UpdateCrystal(pack.crystals, CollectCrystal::ShopClan);
    }
    // A null key marks a pack with nothing to unlock. Otherwise the key is stored with the value
    // 1.
    if (pack.key != nullptr) {
        Store::SetInt(pack.key, 1);
    }
}

void PopupShop::ConsumeGoldCallBack(bool result) {
    if (!result) {
        return;
    }
    Home().HideWithText(Tr(LocalizationKey::btn_done));
    AddItem();
    // Comes after `AddItem`, so the rows are redrawn with the pack already handed over.
    Check();
}

void PopupShop::ConsumeGoldCallBack(const std::string& text) {
    Home().HideWithText(text);
}

// The monthly reward.

int ClanPrizeTotal(int prize, float rate) {
    // The server's share may be 0, tiny or not a number at all.
    if (!(rate > 0)) {
        return 0;
    }
    // A prize of 50 at a share of 0.25 gives a total of 200.
    const float total = static_cast<float>(prize) / rate;
    // The nearest floats inside an int's range.
    constexpr float HIGHEST = 2147483520.0f;
    // An int's lowest value is an exact float, but its highest is not: it would round up to
    // 2147483648, which no longer fits. The upper bound is therefore the float just below that.
    constexpr float LOWEST = -2147483648.0f;
    // Converting a float outside an int's range is undefined, so the total is bounded before the
    // cast. Division by a tiny share can reach infinity, which also ends here.
    if (!(total <= HIGHEST)) {
        return std::numeric_limits<int>::max();
    }
    return total < LOWEST ? std::numeric_limits<int>::min() : static_cast<int>(total);
}

void PopupReward::Show(const Clan::MemberRewardHistory& history) {
    const Clan::ClanInfo& clan = GAMESTATE::clanInfo;
    ShowClanPicture(*avatar, clan.avatar, clan.avatarVip);
    txtNameClan->SetText(clan.name);
    txtPointClan->SetText(std::to_string(clan.clanPoint));
    txtTotalClanGold->SetText(std::to_string(ClanPrizeTotal(history.prize, history.rate)));
    txtMyClanGold->SetText(std::to_string(history.prize));
    txtDescription->SetText(Tr("clan_total_gold"));
    // The share is a fraction, shown as a percentage: 0.25 becomes 25, and {:g} drops trailing
    // zeros.
    txtDescriptionMyGold->SetText(Tr("clan_share", fmt::format("{:g}", history.rate * 100)));
    PopupClan::Show();
}

// Lists.

void PopupListAskJoinClan::Show(const std::vector<Clan::JoinClanReq>& list) {
    // The rows are a fixed set reused at each opening. All are switched off first, so a shorter
    // list leaves no old rows behind, and requests beyond the last row are not shown.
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

// Switching the popup on clears the rows of the last opening before `Show` fills them again.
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
        // A rejected request adds its fee to the refund message and gets no row. Row i still
        // belongs to request i: if the second of three was rejected with a fee of 20000, rows 0
        // and 2 are shown and the message says 20000.
        if (list[i].status == Clan::JoinClanReqStatus::REJECTED) {
            refunded += list[i].fee;
            continue;
        }
        rows[i]->Object().SetActive(true);
        rows[i]->ShowInfor(list[i]);
    }
    PopupClan::Show();
    if (refunded > 0) {
        DialogConfirm::Instance().Show(Tr("clan_refund", refunded));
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
    // Tested before the action is moved from below, so the button reflects what the caller passed.
    btnNo->Object().SetActive(static_cast<bool>(onNoAction));
    if (onNoAction) {
        actionNo = std::move(onNoAction);
    }
    PopupClan::Show();
}

// The action runs before the screen goes back, while this popup is still on the stack.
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
