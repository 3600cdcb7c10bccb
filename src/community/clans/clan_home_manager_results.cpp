/*
 * Takes the replies to the clan requests and turns them into popups, panel updates and wallet
 * charges. A list handler hides the waiting popup and then shows its data, while a text handler
 * shows the failure. Handlers given a false result leave the waiting popup alone, so that
 * CloseWaiting can name the status. Those that change the player's clan finish by redrawing the
 * panel, reloading it from the server, or both.
 */
#include "community/clans/clan_home_manager.h"
#include "community/clans/clan_lists.h"
#include "core/dialogs/ui_wating.h"
#include "core/inventory/item_manager.h"
#include "core/state/game_state.h"
#include "core/time/time_from_to_google.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/buttons.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr int DONATION_POINTS = 100;

}  // namespace

void ClanHomeManager::RequestSearchClan(std::vector<Clan::ClanInfo> list) {
    Log::Info("Count Search {}", list.size());
    // Returns before the list is reset, so the results of an earlier search stay on screen behind
    // the message.
    if (list.empty()) {
        HideWaiting("Clan not found!", "");
        return;
    }
    HideWaiting();
    ListClanSearch->ResetListClan();
    ListClanSearch->ShowList(list);
}

void ClanHomeManager::RequestGetTopClan(std::vector<Clan::ClanInfo> list) {
    HideWaiting();
    // The copy must be kept before the list is moved on to ShowTopClan; the other way round,
    // ReadTopClan would find an emptied list.
    listTopClan = list;
    ShowTopClan(std::move(list));
}

void ClanHomeManager::RequestTopMember(std::vector<Clan::MemberInfo> list) {
    HideWaiting();
    popupTopMember->Object().SetActive(true);
    popupTopMember->Show(list);
}

void ClanHomeManager::RequestTopMemberOtherClan(std::vector<Clan::MemberInfo> list) {
    HideWaiting();
    popupTopMemberOtherClan->Object().SetActive(true);
    popupTopMemberOtherClan->ShowDetailClan(list, showClan);
}

void ClanHomeManager::RequestFethJoinClan(std::vector<Clan::JoinClanReq> list) {
    HideWaiting();
    popupListAskJoinClan->Object().SetActive(true);
    popupListAskJoinClan->Show(list);
}

void ClanHomeManager::RequestListSentJoinClan(std::vector<Clan::JoinClanReq> list) {
    HideWaiting();
    popupSentListAskJoinClan->Object().SetActive(true);
    popupSentListAskJoinClan->Show(list);
}

void ClanHomeManager::RequestCreatClanNew(bool result) {
    if (!result) {
        return;
    }
    BackAction();
    AnalysticManager::CreateClan();
    HideWaiting();
    // Comes last because ReloadScene puts the waiting popup up again; a HideWaiting after it would
    // close the new one.
    ReloadScene();
}

void ClanHomeManager::RequestJoindClan(bool result) {
    if (result) {
        HideWithText("Succesfully Sent");
        ReloadScene();
    }
}

void ClanHomeManager::RequestLeaveClan(bool result) {
    if (!result) {
        return;
    }
    HideWaiting();
    AnalysticManager::LeaveClan();
    // Draws at once from GAMESTATE as it stands, then again when the reload's reply arrives.
    FillMyClan();
    ReloadScene();
}

void ClanHomeManager::RequestDeleteClan(bool result) {
    if (result) {
        // A deleted clan ends the same way as one the player left, including the LeaveClan
        // analytics event.
        RequestLeaveClan(result);
    }
}

void ClanHomeManager::RequestEditClan(bool result) {
    if (!result) {
        return;
    }
    GoldInapp& wallet = GoldInapp::Instance();
    // The wallet is called only for a currency that was really spent: with 0 gold and 50 crystals
    // pending, just the 50 crystals are taken. The exchange sets the field to 0, so the same fee
    // can't be charged twice.
    if (pendingEditGold > 0) {
        wallet.UpdateGold(-std::exchange(pendingEditGold, 0), SpendGold::ChangeAvatar);
    }
    if (pendingEditCrystal > 0) {
        wallet.UpdateCrystal(-std::exchange(pendingEditCrystal, 0), SpendCrystal::ChangeAvatar);
    }
    BackAction();
    HideWaiting();
    FillMyClan();
}

void ClanHomeManager::RequestDonate(bool result) {
    // Runs for a refusal too, so the donation popup closes either way.
    BackAction();
    if (!result) {
        return;
    }
    GoldInapp& wallet = GoldInapp::Instance();
    // The exchange reads the cost and clears it in one step: with 500 pending, -500 goes to the
    // wallet and 0 stays behind.
    wallet.UpdateGold(-std::exchange(pendingDonateGold, 0), SpendGold::DonateClan);
    wallet.UpdateCrystal(-std::exchange(pendingDonateCrystal, 0), SpendCrystal::DonateClan);
    HideWaiting("You've got 100 Clan Points", "");
    clanGoldInfor->SetText(Grouped(GAMESTATE::clanInfo.clanGold));
    // Added locally so that the panel moves at once, for example from 250 to 350, without reading
    // the member again.
    GAMESTATE::memberInfo.point += DONATION_POINTS;
    UpdateClanPoint();
    isDonate = false;
    RefreshDonate();
}

// Switches the button off but leaves isDonate as it was, so the next RefreshDonate sets the button
// by that flag again.
void ClanHomeManager::RequestDonate(const std::string& text) {
    HideWithText(text);
    Kit::SetTone(*btnDonate, Tone::Waiting);
    btnDonate->interactable = false;
}

void ClanHomeManager::RequestCheckDonateClan(bool result) {
    Log::Info("CheckDonate {}", result);
    isDonate = result;
    RefreshDonate();
}

// When the check fails it isn't known whether a donation is open, so the button is switched off.
// No message is shown, as this check runs without the waiting popup.
void ClanHomeManager::RequestCheckDonateClan(const std::string& /*text*/) {
    Kit::SetTone(*btnDonate, Tone::Waiting);
    btnDonate->interactable = false;
}

void ClanHomeManager::RequestGetRewardHistory(std::vector<Clan::MemberRewardHistory> list) {
    if (!list.empty()) {
        const DateTime won = ItemManager::ConvertTimestampToUTCtime(list[0].time);
        const DateTime now = TimeFromToGoogle::Instance().TimeGoogle();
        // Only the first entry counts, and both year and month must match: a reward from early
        // March still shows at the end of March, but one from March a year before doesn't.
        if (won.Year() == now.Year() && won.Month() == now.Month()) {
            HideWaiting();
            popupReward->Object().SetActive(true);
            popupReward->Show(list[0]);
            return;
        }
    }
    // Reached both with an empty history and with a first entry from another month; either way the
    // reward marker goes off.
    HideWithText("Your Clan gets no rewards this month");
    rewardAttention->SetActive(false);
}

void ClanHomeManager::RequestSearchClan(const std::string& text) {
    HideWithText(text);
}

void ClanHomeManager::RequestGetTopClan(const std::string& text) {
    HideWithText(text);
}

void ClanHomeManager::RequestTopMember(const std::string& text) {
    HideWithText(text);
}

void ClanHomeManager::RequestListAskJoinClan(const std::string& text) {
    HideWithText(text);
}

void ClanHomeManager::RequestListSentJoinClan(const std::string& text) {
    HideWithText(text);
}

void ClanHomeManager::RequestLeaveClan(const std::string& text) {
    HideWithText(text);
}

void ClanHomeManager::RequestJoindClan(const std::string& text) {
    HideWithText(text);
}

void ClanHomeManager::RequestGetRewardClan(const std::string& text) {
    HideWithText(text);
}

void ClanHomeManager::CheckClaimAccum(int result) {
    // A result of -1 is stored as 0, while others are kept as they are, so 3 stays 3.
    checkClaimAccum = result == -1 ? 0 : result;
}
