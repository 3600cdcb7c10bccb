/*
 * Fills the clan views from server records and sends what their buttons ask for. A list hands each
 * record to a row, which keeps a copy, so that a later click knows which clan, member or request
 * it is about. Requests go out through `Send` of the clan home screen, with callbacks wrapped in
 * `BoundTo`: one takes a result and, for some requests, another takes a text to show. Whose clan a
 * row shows and who leads it are read from `GAMESTATE`, which must be up to date before the rows
 * are filled.
 */
#include "community/clans/clan_lists.h"

#include <algorithm>

#include "community/clans/clan_home_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/dialogs/ui_wating.h"
#include "core/localization/tr.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/motion/animator.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr const char* SHINE = "shine";
// Packs 1 and 2 give gold and crystals and are greyed by price alone. From this id on a pack has a
// profile key, which also tells whether the player owns it.
constexpr int FIRST_SKIN_PACK = 3;

// The place in the table is the pack's id less one: pack 1 gives 5000 gold, pack 2 one crystal and
// pack 3 `Skin12`. A new pack belongs at the end, since one put in between would shift the ids
// after it.
constexpr ClanShopPack PACKS[] = {
    {5000, 0, nullptr},       {0, 1, nullptr},          {0, 0, "Skin12"},
    {0, 0, "Skin21"},         {0, 0, "Skin31"},         {0, 0, "Skin41"},
    {0, 0, "Skin51"},         {0, 0, "Skin61"},         {0, 0, "Skin71"},
    {0, 0, "Skin81"},         {0, 0, "Skin13"},         {0, 0, "Skin22"},
    {0, 0, "Skin42"},         {0, 0, "Skin52"},         {0, 0, "Skin72"},
    {0, 0, "Skin82"},         {0, 0, "CardSnowEnemy"},  {0, 0, "CardSnowBullet"},
    {0, 0, "CardSheildTime"}, {0, 0, "CardBombDamage"},
};

ClanHomeManager& Home() {
    return ClanHomeManager::Instance();
}

// Works on a waiting panel that already exists and does not create one just to hide it.
void HideWaiting() {
    if (UIWating* waiting = UIWating::Existing()) {
        waiting->Hide();
    }
}

/// The row titles here are empty.
void HideWaiting(const std::string& text) {
    if (UIWating* waiting = UIWating::Existing()) {
        waiting->Hide(text, {}, "");
    } else {
        // With no waiting panel to carry the text, a dialog shows it, so that the message is not
        // lost.
        DialogConfirm::Instance().Show(text);
    }
}

// The rows are a fixed set, filled from the top. With 10 rows and 3 records, rows 0 to 2 show and
// the rest are switched off; with 12 records the last two are left out.
template <class Row, class Record>
void FillRows(const std::vector<Ref<Row>>& rows, const std::vector<Record>& list) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool shown = i < list.size();
        rows[i]->Object().SetActive(shown);
        if (shown) {
            rows[i]->ShowUi(list[i], static_cast<int>(i));
        }
    }
}

}  // namespace

void ShowClanPicture(Image& picture, int index, int type) {
    picture.sprite = GAMESTATE::Instance().GetAvatarClan(index, type);
    // Looked for on each use, so that a picture shown before its row's first frame has it too.
    if (SceneObject* shine = picture.Object().Find(SHINE)) {
        // Set both ways because rows are reused: a basic picture must switch off the shine that a
        // VIP one left on.
        shine->SetActive(type != 0);
    }
}

ClanShopPack ClanShopPackOf(int idPack) {
    // Ids count from 1, so 0 and 21 both give the empty pack. A null `key` also belongs to the
    // gold and crystal packs, so it must be tested before use.
    if (idPack < 1 || idPack > static_cast<int>(std::size(PACKS))) {
        return {};
    }
    return PACKS[idPack - 1];
}

// Some layouts lack a few of these texts, so those are tested first; the picture, name, member
// count and points must be there. `clanid` and `feeJoin` are kept for the click that joins or
// leaves.
void ShowClanInfor::ShowUi(const Clan::ClanInfo& clan, int rank) {
    clanInfor = clan;
    clanid = clan.clanId;
    // A negative fee counts as 0, both in the text and in what `JoinClan` receives.
    feeJoin = std::max(clan.joinFee, 0);
    ShowClanPicture(*avatar, clan.avatar, clan.avatarVip);
    name->SetText(clan.name);
    memberCount->SetText(fmt::format("{}/{}", clan.memberCount, clan.maxSize));
    if (clanGold) {
        clanGold->SetText(Grouped(clan.clanGold));
    }
    clanPoint->SetText(Grouped(clan.clanPoint));
    if (joinFee) {
        joinFee->SetText(Grouped(feeJoin));
    }
    if (reqLevel) {
        reqLevel->SetText(std::to_string(std::max(clan.reqLevel, 0)));
    }
    // Without the first test, a player in no clan would match a record whose own id is 0.
    const bool mine = GAMESTATE::memberInfo.clanId != 0 && GAMESTATE::memberInfo.clanId == clanid;
    if (joinOrLeaveClan) {
        joinOrLeaveClan->SetText(
            mine && ClanHomeManager::IsLeader() ? Tr("clan_leave") : Tr(LocalizationKey::btn_join));
    }
    if (top) {
        // `rank` is the row's index, so row 0 shows place 1.
        top->SetText(std::to_string(rank + 1));
    }
}

// Compares the clans again at the click, as the player's clan may have changed since the row was
// filled. After asking to join, the row goes off whatever the outcome; a later `ShowList` can
// switch it on again.
void ShowClanInfor::JoinOrLeaveClan() {
    if (GAMESTATE::memberInfo.clanId != 0 && GAMESTATE::memberInfo.clanId == clanid) {
        Home().LeaveClan();
        return;
    }
    Home().JoinClan(feeJoin, clanid);
    Object().SetActive(false);
}

void ShowClanInfor::ClickAvatarClan() {
    PlayClick();
    Home().ReadMemeberOtherClan(clanInfor);
}

void HandleListClanInfor::ShowList(const std::vector<Clan::ClanInfo>& list) {
    FillRows(listClan, list);
}

// Only hides the rows, which keep their last records until `ShowList` fills them again.
void HandleListClanInfor::ResetListClan() {
    for (const Ref<ShowClanInfor>& row : listClan) {
        row->Object().SetActive(false);
    }
}

// Wires only the buttons that this layout has. Kick and transfer ask first, and the request goes
// out when the dialog runs its callback.
void ShowMemberInfor::OnFirstFrame() {
    if (kich) {
        kich->onClick.Add(*this, [this] {
            DialogConfirm::Instance().Show(Tr("clan_msg_sure_kick"),
                                           BoundTo(*this, [this] { Kich(); }));
        });
    }
    if (tranfer) {
        tranfer->onClick.Add(*this, [this] {
            DialogConfirm::Instance().Show(Tr("clan_msg_sure_transfer"),
                                           BoundTo(*this, [this] { Comission(); }));
        });
    }
    if (avatarButton) {
        avatarButton->onClick.Add(*this, &ShowMemberInfor::ClicKAvatar);
    }
}

void ShowMemberInfor::ShowUi(const Clan::MemberInfo& memberInfor, int rank) {
    member = memberInfor;
    name->SetText(member.name);
    point->SetText(Grouped(member.point));
    gold->SetText(Grouped(member.gold));
    if (top) {
        top->SetText(std::to_string(rank + 1));
    }
    // An empty leader id would equal the empty `userId` of a blank record, so it marks no one.
    leader->SetActive(!GAMESTATE::idLeader.empty() && GAMESTATE::idLeader == member.userId);
    if (tranfer) {
        // A leader can kick or promote anyone but themself; to other players both buttons stay
        // hidden.
        const bool others = ClanHomeManager::IsLeader() && member.userId != GAMESTATE::user_id;
        tranfer->Object().SetActive(others);
        // Only `tranfer` is tested, so a row that has it must have `kich` too.
        kich->Object().SetActive(others);
    }
}

void ShowMemberInfor::Kich() {
    Log::Info("kich Action");
    Home().Send<Clan::KichMember>().Request(
        member.userId, BoundTo(*this, [this](bool result) { CallbackKich(result); }),
        BoundTo(*this, [this](std::string text) { Callback(text); }));
}

void ShowMemberInfor::Comission() {
    Log::Info("Comission Action");
    Home().Send<Clan::RelinquishLeader>().Request(
        member.userId, BoundTo(*this, [this](bool result) { CallbackComission(result); }),
        BoundTo(*this, [this](std::string text) { Callback(text); }));
}

void ShowMemberInfor::CallbackKich(bool result) {
    Log::Info("Kich Call BACk {}", result);
    // A false result changes nothing here; showing a message is left to `Callback`.
    if (!result) {
        return;
    }
    HideWaiting(Tr(LocalizationKey::btn_done));
    AnalysticManager::KichUserClan();
    Object().SetActive(false);
    Home().ReloadScene();
}

void ShowMemberInfor::CallbackComission(bool result) {
    Log::Info("Comission Call BACk {}", result);
    if (!result) {
        return;
    }
    // The player has just given up the lead, so the view is left and the scene reloaded; the
    // leader's mark and buttons were set for the old leader.
    Home().BackAction();
    HideWaiting(Tr(LocalizationKey::btn_done));
    AnalysticManager::TranferLeaderClan();
    Home().ReloadScene();
}

void ShowMemberInfor::Callback(const std::string& text) {
    HideWaiting(text);
}

void HandleListMemberInfor::ShowList(const std::vector<Clan::MemberInfo>& list) {
    FillRows(listMember, list);
}

void ShowClanDetailInfor::ShowDetailClan(const std::vector<Clan::MemberInfo>& members,
                                         const Clan::ClanInfo& clan) {
    ShowClanPicture(*avatar, clan.avatar, clan.avatarVip);
    nameClan->SetText(clan.name);
    size->SetText(fmt::format("{}/{}", clan.memberCount, clan.maxSize));
    point->SetText(Grouped(clan.clanPoint));
    reqLevel->SetText(std::to_string(std::max(clan.reqLevel, 0)));
    joinFee->SetText(Grouped(std::max(clan.joinFee, 0)));
    Description->SetText(clan.description);
    // Called by the base's name once the details are filled, so that the base lists the members
    // under them.
    PopupTopMember::Show(members);
}

void ShowRequestJoinClan::OnFirstFrame() {
    btnAccept->onClick.Add(*this, &ShowRequestJoinClan::Accept);
    btnReject->onClick.Add(*this, &ShowRequestJoinClan::Reject);
}

void ShowRequestJoinClan::ShowInfor(const Clan::JoinClanReq& request) {
    req = request;
    name->SetText(req.name);
    cp->SetText(std::to_string(req.cp));
}

void ShowRequestJoinClan::Accept() {
    Answer(true);
}

void ShowRequestJoinClan::Reject() {
    Answer(false);
}

// Accepting and rejecting differ only in the flag. The analytics call follows the sending at once
// and does not depend on the server's answer.
void ShowRequestJoinClan::Answer(bool accept) {
    PlayClick();
    Home().Send<Clan::ApproveJoinClan>().Request(
        req.reqId, accept, BoundTo(*this, [this](bool result) { callback(result); }),
        BoundTo(*this, [this](std::string text) { callback(text); }));
    AnalysticManager::HanddlerRequestJoinClan(accept);
}

void ShowRequestJoinClan::callback(bool result) {
    // A false result leaves the row in place, so the request can still be answered.
    if (result) {
        HideWaiting();
        Object().SetActive(false);
    }
}

void ShowRequestJoinClan::callback(const std::string& text) {
    Object().SetActive(false);
    HideWaiting(text);
}

void JoinClanRequets::OnFirstFrame() {
    btnCancelRequestJoinClan->onClick.Add(*this, &JoinClanRequets::CancelRequest);
    clickAvatar->onClick.Add(*this, &JoinClanRequets::ClickAvatarClan);
}

void JoinClanRequets::ShowInfor(const Clan::JoinClanReq& request) {
    req = request;
    // This amount is shown now and given back on a cancel, so a fee of -50 counts as 0 in both.
    Gold = std::max(req.fee, 0);
    name->SetText(req.clanName);
    id = req.clanId;
    ShowClanPicture(*avatar, req.clanAvatar, req.clanAvatarVip);
    fee->SetText(std::to_string(Gold));
}

void JoinClanRequets::CancelRequest() {
    PlayClick();
    Home().Send<Clan::CancelSentJoinClan>().Request(
        req.reqId, BoundTo(*this, [this](bool result) { CancelRequestCallback(result); }));
}

void JoinClanRequets::ClickAvatarClan() {
    PlayClick();
}

void JoinClanRequets::CancelRequestCallback(bool result) {
    if (result) {
        // The fee returns only on a true result, and the row goes with it, since its request is
        // gone.
        GoldInapp::Instance().UpdateGold(Gold, CollectGold::RefundJoinClan);
        Object().SetActive(false);
    }
    HideWaiting(Tr("clan_msg_cancel_request"));
}

void UIClanInfor::OnFirstFrame() {
    close->onClick.Add(*this, [this] {
        PlayClick();
        Hide();
    });
}

void UIClanInfor::ShowInfor(const Clan::ReadFullClanInfoResponse& data) {
    // The clan and the members can be absent from the reply. Empty ones then replace the values of
    // the clan shown before.
    const Clan::ClanInfo clan = data.clan.value_or(Clan::ClanInfo{});
    clanName->SetText(clan.name);
    ShowClanPicture(*clanAvatar, clan.avatar, clan.avatarVip);
    rank->SetText(data.clanRank);
    descriptions->SetText(clan.description);
    point->SetText(Grouped(clan.clanPoint));
    reqLevel->SetText(std::to_string(std::max(clan.reqLevel, 0)));
    member->SetText(fmt::format("{}/{}", clan.memberCount, clan.maxSize));
    leader->SetText(data.leaderName);
    handlerListClanInfor->ShowList(data.members.value_or(std::vector<Clan::MemberInfo>{}));
    // Opened last, once the texts and the list are filled.
    BasePopup::Show({}, true);
}

// `instance` is set from here until `OnDestroy`, so it must be tested before use.
void UINoClan::OnCreate() {
    instance = *this;
}

void UINoClan::OnFirstFrame() {
    btnHelp->onClick.Add(*this, &UINoClan::ClickHlepNew);
}

void UINoClan::OnDestroy() {
    instance = nullptr;
}

void UINoClan::ClickHelp() {
    Log::Info("Help");
    // A call while the help is open is ignored. Otherwise a second call after 20 seconds would be
    // cut short when the first timer ends at 24.
    if (isShowHelp) {
        return;
    }
    animHelp->SetBool("isShow", true);
    isShowHelp = true;
    Start(HideHelpLater());
}

Sequence UINoClan::HideHelpLater() {
    co_await Seconds(HELP_SECONDS);
    isShowHelp = false;
    animHelp->SetBool("isShow", false);
}

void UINoClan::ClickHlepNew() {
    PlayClick();
    if (!GAMESTATE::videoClan.empty()) {
        Device::OpenLink(GAMESTATE::videoClan);
    }
}

// `price` and `idpack` must be set before the first frame, because the price text and the first
// check read them here.
void ExchangeIteClan::OnFirstFrame() {
    txtPrice->SetText(Grouped(price));
    btnBuy->onClick.Add(*this, &ExchangeIteClan::ExchangeItem);
    Check();
}

// Greys the row when the clan gold is short or the pack is owned: 300 gold against a price of 500
// greys it, and so does a nonzero profile key at any price. It must run again after either
// changes, as nothing here watches them.
void ExchangeIteClan::Check() {
    bool greyed = GAMESTATE::memberInfo.gold < price;
    const ClanShopPack pack = ClanShopPackOf(idpack);
    if (idpack >= FIRST_SKIN_PACK && pack.key != nullptr) {
        greyed = greyed || Store::GetInt(pack.key, 0) != 0;
    }
    inActice->SetActive(greyed);
}

void ExchangeIteClan::ExchangeItem() {
    PlayClick();
    if (PopupShop::Instance) {
        PopupShop::Instance->Purchase(idpack, price);
    }
}
