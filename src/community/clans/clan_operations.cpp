/*
 * Posts clan requests and turns their replies into callback calls and, where needed, changes to
 * GAMESTATE, the ClanKeys values or the wallet. An operation works in two halves: `Request` stores
 * the callbacks, fills a request and hands it to `PostRequest`; later the reply arrives in
 * `Process`, or a transport error in `OnError`. Where `CommonClanOperation::Process` is kept,
 * `Succeed` runs only for status 0. Prices, fees and edits needed after the reply wait in fields
 * between the halves and belong to the latest `Request`. `ReadClanInfor` fills the member and clan
 * state that other operations read or adjust.
 */
#include "community/clans/clan_operations.h"

#include <exception>

#include "community/clans/clan_keys.h"
#include "core/inventory/item_manager.h"
#include "core/state/game_state.h"
#include "shop/wallet/gold_inapp.h"

namespace Clan {

namespace {

// This and the next four go out as the limit or size of a request. No operation here asks for a
// following page, so they also bound what a screen can ask to see.
constexpr int JOIN_REQUEST_PAGE = 50;
constexpr int SENT_REQUEST_PAGE = 10;
constexpr int SUGGESTED_CLANS = 10;
constexpr int SEARCH_PAGE = 10;
constexpr int HISTORY_SIZE = 20;
// Typed as `std::size_t` so that `ConvertClanId` compares it with `text.size()` without mixing
// signed and unsigned.
constexpr std::size_t CHANNEL_ID_LENGTH = 10;

// Calling an empty `std::function` throws `std::bad_function_call`; the test makes each callback
// passed here optional. Forwarding lets a temporary or moved list reach a by-value parameter
// without another copy.
template <class Callback, class... Arguments>
void Tell(const Callback& callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

// Callbacks take a plain vector, so an absent list and an empty one look the same to them. The
// result is a copy, which leaves the const reply untouched.
template <class Record>
std::vector<Record> OrEmpty(const std::optional<std::vector<Record>>& list) {
    return list.value_or(std::vector<Record>{});
}

// Works for any request type with a `userId` member and reads the id at the moment of the call.
// Requests about no particular player, or about ids given by the caller, are built without it.
template <class Request>
Request ForPlayer() {
    Request request;
    request.userId = GAMESTATE::user_id;
    return request;
}

}  // namespace

void CreatClan::Request(ClanInfo clan, BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    // Chosen while `clan` is still whole, as it is moved into the request below, and kept for
    // `Succeed`, whose reply is not consulted for a price. An `avatarVip` of 1 gives 15 crystals;
    // any other value, such as 0, gives 5.
    crystalCreat = clan.avatarVip == 1 ? VIP_CRYSTAL_PRICE : CRYSTAL_PRICE;
    auto request = ForPlayer<CreateClanRequest>();
    request.name = GAMESTATE::name;
    request.clan = std::move(clan);
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void CreatClan::Succeed(const CreateClanResponse& /*data*/) {
    Report(true);
    // Payment waits for status 0, so a refused or failed creation costs nothing here. The amounts
    // are negative changes: a clan with `avatarVip` 1 gives -50000 gold and -15 crystals. The
    // result callback has already run and saw the wallet before them.
    GoldInapp::Instance().UpdateGold(-GOLD_PRICE, SpendGold::CreateClan);
    GoldInapp::Instance().UpdateCrystal(-crystalCreat, SpendCrystal::CreateClan);
}

void EditClan::Request(ClanInfo clan, BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    // Has to be a copy made before the move below, because `Succeed` needs the edited values after
    // the request has taken `clan`.
    edited = clan;
    auto request = ForPlayer<EditClanRequest>();
    request.name = GAMESTATE::name;
    request.clan = std::move(clan);
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void EditClan::Succeed(const EditClanResponse& /*data*/) {
    // A reference, so the assignments below write straight into the shared state. Only these five
    // members are taken over; the rest of the player's clan, such as its name and id, stays as it
    // was.
    ClanInfo& clan = GAMESTATE::clanInfo;
    clan.description = edited.description;
    clan.reqLevel = edited.reqLevel;
    clan.joinFee = edited.joinFee;
    clan.avatar = edited.avatar;
    clan.avatarVip = edited.avatarVip;
    // The stored avatar values must follow the clan in GAMESTATE. Name and id are not edited here,
    // so their keys need no update.
    ClanKeys::CLAN_AVATAR.Set(clan.avatar);
    ClanKeys::CLAN_AVATAR_VIP.Set(clan.avatarVip);
    // Comes last so that a screen redrawing from its callback already finds the new values.
    Report(true);
}

void AskJoinClan::Request(int fee, int clanID, BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    // Held until the reply, since the gold is taken only when the server accepts the request.
    feeJoin = fee;
    auto request = ForPlayer<AskJoinClanRequest>();
    request.name = GAMESTATE::name;
    request.cp = ItemManager::combatPower;
    request.clanId = clanID;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

// Goes to `ClanRequestBehaviour::OnError` directly: the version in `CommonClanOperation` would
// report a second time. The order also differs from that version, with the text before the false.
void AskJoinClan::OnError(std::string error) {
    ReportText(error);
    Report(false);
    ClanRequestBehaviour::OnError(error);
}

void AskJoinClan::Succeed(const AskJoinClanResponse& /*data*/) {
    Report(true);
    // A fee of 200 becomes a change of -200. Transport errors, empty replies and non-zero statuses
    // never get here, so they leave the gold alone.
    GoldInapp::Instance().UpdateGold(-feeJoin, SpendGold::JoinClan);
}

void FetchJoinClan::Request(BoolResult onResult, TextResult onText, DelegateReqJoinClan onList) {
    Keep(std::move(onResult), std::move(onText));
    resultJoinCLanReqs = std::move(onList);
    auto request = ForPlayer<FetchJoinClanRequest>();
    request.limit = JOIN_REQUEST_PAGE;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void FetchJoinClan::Succeed(const FetchJoinClanResponse& data) {
    // The list goes out before the true, so a caller acting on the result already has its records.
    // With no records it still gets a call, with an empty list.
    Tell(resultJoinCLanReqs, OrEmpty(data.records));
    Report(true);
}

void ApproveJoinClan::Request(std::string reqID, bool decide, BoolResult onResult,
                              TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    auto request = ForPlayer<ApproveJoinClanRequest>();
    request.reqId = std::move(reqID);
    // Refusing is also a successful request: true in the result callback means that the server
    // took the decision, not that the player was admitted.
    request.accept = decide;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

// A transport error gives the caller only false; the message goes to the base class. The text
// callback is still used for an empty reply, through `CommonClanOperation::Process`.
void ApproveJoinClan::OnError(std::string error) {
    Report(false);
    ClanRequestBehaviour::OnError(error);
}

void LeaveClan::Request(BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    PostRequest(ForPlayer<LeaveClanRequest>(), CLAN_TIMEOUT_SECONDS);
}

void LeaveClan::Succeed(const LeaveClanResponse& /*data*/) {
    // Done before the report, so the callback runs when the clan has already been forgotten.
    ClanKeys::ForgetClan();
    Report(true);
}

// There is no `Succeed` of its own, so status 0 simply reports true. No member list is changed
// here; a caller showing one has to refresh it.
void KichMember::Request(std::string kichUserId, BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    auto request = ForPlayer<KickMemberRequest>();
    request.kickUserId = std::move(kichUserId);
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void FetchRandomClan::Request(int gold, int level, BoolResult onResult, TextResult onText,
                              DelegateResultClan onList) {
    Keep(std::move(onResult), std::move(onText));
    resultClan = std::move(onList);
    auto request = ForPlayer<FetchRandomClanRequest>();
    request.level = level;
    request.gold = gold;
    request.size = SUGGESTED_CLANS;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void FetchRandomClan::Succeed(const FetchRandomClanResponse& data) {
    Tell(resultClan, OrEmpty(data.clans));
    Report(true);
}

void SearchClan::Request(std::string name, BoolResult onResult, TextResult onText,
                         DelegateResultClan onList) {
    Keep(std::move(onResult), std::move(onText));
    resultClan = std::move(onList);
    // Built without `ForPlayer`: the search depends on the name alone and sends no user id.
    SearchClanRequest request;
    request.clanName = std::move(name);
    request.limit = SEARCH_PAGE;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void SearchClan::Succeed(const SearchClanResponse& data) {
    std::vector<ClanInfo> clans = OrEmpty(data.clans);
    // Here the true comes before the list, the reverse of `FetchRandomClan`. A caller sharing code
    // between the two must not rely on the order.
    Report(true);
    // The size has to be read before the next line moves the vector away, after which its content
    // is unspecified.
    Log::Info("Conut list Req{}", clans.size());
    Tell(resultClan, std::move(clans));
}

void ReadTopClan::Request(BoolResult onResult, TextResult onText, DelegateResultClan onList) {
    Keep(std::move(onResult), std::move(onText));
    resultClan = std::move(onList);
    PostRequest(ReadTopClanRequest{}, CLAN_TIMEOUT_SECONDS);
}

void ReadTopClan::Succeed(const ReadTopClanResponse& data) {
    Tell(resultClan, OrEmpty(data.clans));
    Report(true);
}

// `idClan` selects the clan, so the members read need not be those of the player's own clan.
void ReadTopMember::Request(BoolResult onResult, TextResult onText, DelegateResultMember onList,
                            int idClan) {
    Keep(std::move(onResult), std::move(onText));
    resultMemberInfor = std::move(onList);
    auto request = ForPlayer<ReadTopMemberRequest>();
    request.clanId = idClan;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void ReadTopMember::Succeed(const ReadTopMemberResponse& data) {
    Tell(resultMemberInfor, OrEmpty(data.members));
    Report(true);
}

void ReadClanInfor::Request(BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    PostRequest(ForPlayer<ReadClanInfoRequest>(), CLAN_TIMEOUT_SECONDS);
}

// Replaces the common handling because one non-zero status counts as success here and the others
// must still answer the caller.
void ReadClanInfor::Process(const ReadClanInfoResponse* data) {
    if (data == nullptr) {
        Report(false);
        ReportText("Error");
        return;
    }
    // True means only that the question was answered. GAMESTATE keeps whatever it held, so the
    // caller cannot tell from the result alone whether the player has a clan.
    if (data->status == static_cast<int>(ClanStt::USER_NOT_JOIN_CLAN)) {
        Report(true);
        return;
    }
    // `CommonClanOperation::Process` would stay silent at this point; here the caller gets a false
    // and can stop waiting.
    if (data->status != 0) {
        Report(false);
        return;
    }
    // An absent record is an empty one, so that the screens never meet a missing clan.
    GAMESTATE::memberInfo = data->member.value_or(MemberInfo{});
    GAMESTATE::clanInfo = data->clan.value_or(ClanInfo{});
    GAMESTATE::idLeader = data->leaderUserId;
    GAMESTATE::nameLeader = data->leaderName;
    GAMESTATE::rankClan = data->clanRank;
    GAMESTATE::expandCost = data->expandCost;
    // Tests the reply's own record, because `GAMESTATE::clanInfo` holds an empty clan by now if
    // the record was absent. In that case the keys keep their earlier values.
    if (data->clan) {
        ClanKeys::CLAN_NAME.Set(data->clan->name);
        // The id is stored in its padded text form, not as the plain number held in
        // `GAMESTATE::clanInfo`.
        ClanKeys::CLAN_ID.Set(ConvertClanId(data->clan->clanId));
        ClanKeys::CLAN_AVATAR.Set(data->clan->avatar);
        ClanKeys::CLAN_AVATAR_VIP.Set(data->clan->avatarVip);
    }
    Report(true);
}

std::string ReadClanInfor::ConvertClanId(int clanId) {
    std::string text = std::to_string(clanId);
    // Id 4217 becomes "4217XXXXXX", while 2147483647 already has ten digits and stays as it is.
    // The test matters because `resize` also shortens: without it, text longer than ten characters
    // would be cut.
    if (text.size() < CHANNEL_ID_LENGTH) {
        text.resize(CHANNEL_ID_LENGTH, 'X');
    }
    return text;
}

void CheckDonateClan::Request(BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    PostRequest(ForPlayer<CheckDonateClanRequest>(), CLAN_TIMEOUT_SECONDS);
}

void CheckDonateClan::Process(const CheckDonateClanResponse* data) {
    if (data == nullptr) {
        // Leaves the empty reply to the common handling, which reports false and then "Error".
        CommonClanOperation::Process(data);
    } else if (data->status == 0) {
        Log::Info("remain {}", data->remain);
        Log::Info("tillNext {}", data->tillNext);
        GAMESTATE::remainDonateClan = data->remain;
        // The result says whether a donation is still possible: a remain of 3 gives true, 0 gives
        // false. The count is stored first, so the callback can read it from GAMESTATE.
        Report(data->remain != 0);
    } else if (data->status == static_cast<int>(ClanStt::NOT_IN_FIRST_27_DAYS_OF_MONTH)) {
        GAMESTATE::inFirst27Day = true;
        Report(false);
    }
}

void DonateClan::Request(int gold, BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    auto request = ForPlayer<DonateClanRequest>();
    request.gold = gold;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void DonateClan::Succeed(const DonateClanResponse& data) {
    // A reply without its clan keeps the one the player has.
    if (data.clan) {
        // Replaces the whole clan, unlike `EditClan`, which copies single members; anything
        // changed only locally is overwritten.
        GAMESTATE::clanInfo = *data.clan;
    }
    Report(true);
}

void CheckContributeClanPoint::Request(BoolResult onResult, RemainResult onRemain) {
    // This class derives from `ClanRequestBehaviour` directly, so it has no `Keep` and no text
    // callback and stores its two callbacks itself.
    result = std::move(onResult);
    resultRemain = std::move(onRemain);
    PostRequest(ForPlayer<CheckContributeClanPointRequest>(), CLAN_TIMEOUT_SECONDS);
}

void CheckContributeClanPoint::OnError(std::string error) {
    ClanRequestBehaviour::OnError(error);
    Tell(result, false);
}

void CheckContributeClanPoint::Process(const CheckContributeClanPointResponse* data) {
    if (data == nullptr) {
        Tell(result, false);
    } else if (data->status == 0) {
        // The result comes before the remaining counts. After a failure `resultRemain` is not
        // called at all, so a caller must clean up on false rather than wait for a list.
        Tell(result, true);
        Tell(resultRemain, OrEmpty(data->remain));
    } else {
        Tell(result, false);
        Log::Info("{}", StatusName(data->status));
    }
}

// Success only reports true. `GAMESTATE::memberInfo` is not adjusted here; `ReadClanInfor`
// replaces it with the server's values.
void ContributeClanPoint::Request(ClanPointSupply supply, int point, BoolResult onResult,
                                  TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    auto request = ForPlayer<ContributeClanPointRequest>();
    request.supply = supply;
    request.point = point;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void ConsumeClanGold::Request(int price, BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    // Kept because `Succeed` subtracts this amount without reading the reply.
    comsumeMyClanGold = price;
    auto request = ForPlayer<ConsumeClanGoldRequest>();
    request.price = price;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

// Replaces the common version to give the text before the false; the base class runs first.
// Calling the `CommonClanOperation` version instead would report twice.
void ConsumeClanGold::OnError(std::string error) {
    ClanRequestBehaviour::OnError(error);
    ReportText(error);
    Report(false);
}

void ConsumeClanGold::Succeed(const ConsumeClanGoldResponse& /*data*/) {
    // Adjusts the local member record, not the wallet: 500 clan gold less a price of 120 leaves
    // 380. It precedes the report so that the callback sees the new amount.
    GAMESTATE::memberInfo.gold -= comsumeMyClanGold;
    Report(true);
}

void DeleteClan::Request(BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    PostRequest(ForPlayer<DeleteClanRequest>(), CLAN_TIMEOUT_SECONDS);
}

void DeleteClan::Succeed(const DeleteClanResponse& /*data*/) {
    // As in `LeaveClan`, the clan is forgotten before the caller hears of the success.
    ClanKeys::ForgetClan();
    Report(true);
}

void ReadHistoryTopClan::Request(int clanID, BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    ReadHistoryTopClanRequest request;
    request.clanId = clanID;
    request.size = HISTORY_SIZE;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void ReadHistoryTopClan::Process(const ReadHistoryTopClanResponse* data) {
    if (data == nullptr) {
        Report(false);
        return;
    }
    if (data->status == 0) {
        Report(true);
        return;
    }
    // Sent before the `try`, so the caller has its false even if producing the text below fails.
    Report(false);
    // The block covers both the making of the status name and the text callback. If either throws
    // a `std::exception`, its message is sent as the text instead; an exception from that second
    // call is not caught here.
    try {
        ReportText(StatusName(data->status));
    } catch (const std::exception& failure) {
        ReportText(failure.what());
    }
}

void ReadHistoryTopMember::Request(BoolResult onResult, TextResult onText,
                                   MemberRewardHistoryDelegate onList) {
    Keep(std::move(onResult), std::move(onText));
    resultList = std::move(onList);
    auto request = ForPlayer<ReadHistoryTopMemberRequest>();
    request.size = HISTORY_SIZE;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void ReadHistoryTopMember::Succeed(const ReadHistoryTopMemberResponse& data) {
    Tell(resultList, OrEmpty(data.records));
    Report(true);
}

// `GAMESTATE::idLeader` and `nameLeader` are not changed on success; they take the new leader at
// the next successful `ReadClanInfor`.
void RelinquishLeader::Request(std::string idUserCommission, BoolResult onResult,
                               TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    auto request = ForPlayer<RelinquishLeaderRequest>();
    request.successorUserId = std::move(idUserCommission);
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void FethSentJoinClan::Request(BoolResult onResult, TextResult onText,
                               DelegateResultFethSentJoinClan onList) {
    Keep(std::move(onResult), std::move(onText));
    resultFethSentJoinClan = std::move(onList);
    auto request = ForPlayer<FetchSentJoinClanRequest>();
    request.limit = SENT_REQUEST_PAGE;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

// The false goes out before the text, and the base class runs last, after the caller has been
// told.
void FethSentJoinClan::OnError(std::string error) {
    Report(false);
    ReportText(error);
    ClanRequestBehaviour::OnError(error);
}

void FethSentJoinClan::Succeed(const FetchSentJoinClanResponse& data) {
    Tell(resultFethSentJoinClan, OrEmpty(data.records));
    Report(true);
}

void CancelSentJoinClan::Request(std::string reqId, BoolResult onResult) {
    result = std::move(onResult);
    auto request = ForPlayer<CancelSentJoinClanRequest>();
    request.reqId = std::move(reqId);
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void CancelSentJoinClan::OnError(std::string error) {
    Tell(result, false);
    ClanRequestBehaviour::OnError(error);
}

void CancelSentJoinClan::Process(const CancelSentJoinClanResponse* data) {
    // The null test must stand first, as `&&` then skips reading the status of an empty reply.
    // Every reply gets an answer, including a non-zero status.
    Tell(result, data != nullptr && data->status == 0);
}

void CheckAttendClan::Request(IntResult onResult) {
    result = std::move(onResult);
    PostRequest(ForPlayer<CheckAttendClanRequest>(), CLAN_TIMEOUT_SECONDS);
}

void CheckAttendClan::OnError(std::string error) {
    Tell(result, 0);
    ClanRequestBehaviour::OnError(error);
}

// Zero covers a used-up allowance as well as an empty reply, another status or, through `OnError`,
// a transport error; the caller cannot tell these apart.
void CheckAttendClan::Process(const CheckAttendClanResponse* data) {
    constexpr int CAN_ATTEND = 1;
    constexpr int OUT_OF_SEASON = 2;
    if (data == nullptr) {
        Tell(result, 0);
        return;
    }
    Log::Info("StatusClan {}", StatusName(data->status));
    if (data->status == 0) {
        // A remain of 2 gives 1, not 2: the callback receives a state code and never the count.
        // Zero or a negative remain gives 0.
        Tell(result, data->remain > 0 ? CAN_ATTEND : 0);
    } else if (data->status == static_cast<int>(ClanStt::NOT_IN_FIRST_27_DAYS_OF_MONTH)) {
        Tell(result, OUT_OF_SEASON);
    } else {
        Tell(result, 0);
    }
}

void AttendClan::Request(BoolResult onResult) {
    result = std::move(onResult);
    PostRequest(ForPlayer<AttendClanRequest>(), CLAN_TIMEOUT_SECONDS);
}

void AttendClan::OnError(std::string error) {
    Tell(result, false);
    ClanRequestBehaviour::OnError(error);
}

void AttendClan::Process(const AttendClanResponse* data) {
    // The same rule as in `CancelSentJoinClan`: only a reply with status 0 gives true, and every
    // other reply gives false.
    Tell(result, data != nullptr && data->status == 0);
}

void CheckClaimAccumClanAward::Request(IntResult resultInt) {
    // Despite its name, this field holds the callback that takes an int.
    resultString = std::move(resultInt);
    PostRequest(ForPlayer<CheckClaimAccumClanAwardRequest>(), CLAN_TIMEOUT_SECONDS);
}

void CheckClaimAccumClanAward::OnError(std::string error) {
    Tell(resultString, -1);
    ClanRequestBehaviour::OnError(error);
}

// Failures use -1 because 0 is a valid answer, meaning that nothing has been claimed. A `claimed`
// of 3 is passed on as 3.
void CheckClaimAccumClanAward::Process(const CheckClaimAccumClanAwardResponse* data) {
    if (data == nullptr) {
        Tell(resultString, -1);
    } else if (data->status == 0) {
        Tell(resultString, data->claimed);
    } else {
        Tell(resultString, -1);
        Log::Info("{}", StatusName(data->status));
    }
}

void ClaimAccumClanAward::Request(BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    auto request = ForPlayer<ClaimAccumClanAwardRequest>();
    // Sends the points as last stored locally, so `ReadClanInfor` has to have filled
    // `GAMESTATE::memberInfo` before a claim.
    request.userPoint = GAMESTATE::memberInfo.point;
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void ClaimAccumClanAward::OnError(std::string error) {
    ReportText(error);
    Report(false);
    ClanRequestBehaviour::OnError(error);
}

void TranferAcount::Request(std::string notFacebookID, std::string facebookId,
                            std::string facebookName) {
    TransferClanAccountRequest request;
    request.fromId = std::move(notFacebookID);
    request.toId = std::move(facebookId);
    request.toName = std::move(facebookName);
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

// The empty body also keeps the base class's `OnError` from running, so a transport error passes
// silently.
void TranferAcount::OnError(std::string /*error*/) {}

void TranferAcount::Process(const TransferClanAccountResponse* data) {
    // Success and refusal are both only logged, by status name; an empty reply leaves no line
    // here.
    if (data != nullptr) {
        Log::Info("transfer Account {}", StatusName(data->status));
    }
}

// The clan and `GAMESTATE::expandCost` stay unchanged after a success; a new `ReadClanInfor`
// brings the next cost.
void ExpandClan::Request(BoolResult onResult, TextResult onText) {
    Keep(std::move(onResult), std::move(onText));
    PostRequest(ForPlayer<ExpandClanSizeRequest>(), CLAN_TIMEOUT_SECONDS);
}

void ExpandClan::OnError(std::string error) {
    ReportText(error);
    Report(false);
    ClanRequestBehaviour::OnError(error);
}

void ReadFullClanInfor::Request(std::string userId, DelegateReadFullClan onResult) {
    result = std::move(onResult);
    ReadFullClanInfoRequest request;
    // The id comes from the caller, so this can look up a player other than the local one.
    request.userId = std::move(userId);
    PostRequest(std::move(request), CLAN_TIMEOUT_SECONDS);
}

void ReadFullClanInfor::Process(const ReadFullClanInfoResponse* data) {
    // All four conditions must hold, with the null test first. Otherwise the callback never runs,
    // and a transport error does not reach it either, so a caller must not depend on being called.
    if (data != nullptr && data->status == 0 && data->clan && data->members) {
        // Passes a reference to the reply itself; a callback that needs the data later should copy
        // it.
        Tell(result, *data);
    }
}

}  // namespace Clan
