// One component for each request of the clan server. A caller calls `Request` with its arguments
// and its callbacks; the operation posts the request and, when the reply comes, reports to the
// callbacks and, for a few operations, updates the player's clan state, the profile or the
// wallet. Callbacks are kept on the component, so a second `Request` redirects replies still on
// their way. Most operations tell their caller nothing of a non-zero status; `onEnded` always
// runs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "community/clans/clan_request_behaviour.h"

namespace Clan {

using BoolResult = std::function<void(bool result)>;
using TextResult = std::function<void(std::string error)>;
using IntResult = std::function<void(int result)>;
using ClanListResult = std::function<void(std::vector<ClanInfo> clans)>;
using MemberListResult = std::function<void(std::vector<MemberInfo> members)>;
using JoinRequestListResult = std::function<void(std::vector<JoinClanReq> joinClanReqs)>;

/// The usual shape: a transport error reports false and its text, an empty reply false and
/// "Error", status 0 the operation's effects and then true, and any other status nothing.
template <class Req, class Res>
class CommonClanOperation : public ClanRequestBehaviour<Req, Res> {
public:
    void OnError(std::string error) override {
        ClanRequestBehaviour<Req, Res>::OnError(error);
        Report(false);
        ReportText(error);
    }

    void Process(const Res* data) override {
        if (data == nullptr) {
            Report(false);
            ReportText("Error");
        } else if (data->status == 0) {
            Succeed(*data);
        }
    }

protected:
    virtual void Succeed(const Res& /*data*/) { Report(true); }

    void Report(bool value) const {
        if (result) {
            result(value);
        }
    }
    void ReportText(const std::string& text) const {
        if (resultString) {
            resultString(text);
        }
    }
    void Keep(BoolResult onResult, TextResult onText) {
        result = std::move(onResult);
        resultString = std::move(onText);
    }

    BoolResult result;
    TextResult resultString;
};

class CreatClan final : public CommonClanOperation<CreateClanRequest, CreateClanResponse> {
public:
    static constexpr int GOLD_PRICE = 50000;
    static constexpr int CRYSTAL_PRICE = 5;
    static constexpr int VIP_CRYSTAL_PRICE = 15;

    void Request(ClanInfo clan, BoolResult result, TextResult resultString);

private:
    void Succeed(const CreateClanResponse& data) override;

    int crystalCreat = 0;
};

/// On success the edited members also become the player's clan's.
class EditClan final : public CommonClanOperation<EditClanRequest, EditClanResponse> {
public:
    void Request(ClanInfo clan, BoolResult result, TextResult resultString);

private:
    void Succeed(const EditClanResponse& data) override;

    ClanInfo edited;
};

class AskJoinClan final : public CommonClanOperation<AskJoinClanRequest, AskJoinClanResponse> {
public:
    void Request(int feeJoin, int clanID, BoolResult result, TextResult resultString);
    void OnError(std::string error) override;

private:
    void Succeed(const AskJoinClanResponse& data) override;

    int feeJoin = 0;
};

class FetchJoinClan final
    : public CommonClanOperation<FetchJoinClanRequest, FetchJoinClanResponse> {
public:
    using DelegateReqJoinClan = JoinRequestListResult;

    void Request(BoolResult result, TextResult resultString,
                 DelegateReqJoinClan resultJoinCLanReqs);

private:
    void Succeed(const FetchJoinClanResponse& data) override;

    DelegateReqJoinClan resultJoinCLanReqs;
};

class ApproveJoinClan final
    : public CommonClanOperation<ApproveJoinClanRequest, ApproveJoinClanResponse> {
public:
    void Request(std::string reqID, bool decide, BoolResult result, TextResult resultString);
    void OnError(std::string error) override;
};

/// On success the player's clan is forgotten.
class LeaveClan final : public CommonClanOperation<LeaveClanRequest, LeaveClanResponse> {
public:
    void Request(BoolResult result, TextResult resultString);

private:
    void Succeed(const LeaveClanResponse& data) override;
};

class KichMember final : public CommonClanOperation<KickMemberRequest, KickMemberResponse> {
public:
    void Request(std::string kichUserId, BoolResult result, TextResult resultString);
};

class FetchRandomClan final
    : public CommonClanOperation<FetchRandomClanRequest, FetchRandomClanResponse> {
public:
    using DelegateResultClan = ClanListResult;

    void Request(int gold, int level, BoolResult result, TextResult resultString,
                 DelegateResultClan resultClan);

private:
    void Succeed(const FetchRandomClanResponse& data) override;

    DelegateResultClan resultClan;
};

class SearchClan final : public CommonClanOperation<SearchClanRequest, SearchClanResponse> {
public:
    using DelegateResultClan = ClanListResult;

    void Request(std::string name, BoolResult result, TextResult resultString,
                 DelegateResultClan resultClan);

private:
    void Succeed(const SearchClanResponse& data) override;

    DelegateResultClan resultClan;
};

class ReadTopClan final : public CommonClanOperation<ReadTopClanRequest, ReadTopClanResponse> {
public:
    using DelegateResultClan = ClanListResult;

    void Request(BoolResult result, TextResult resultString, DelegateResultClan resultClan);

private:
    void Succeed(const ReadTopClanResponse& data) override;

    DelegateResultClan resultClan;
};

class ReadTopMember final
    : public CommonClanOperation<ReadTopMemberRequest, ReadTopMemberResponse> {
public:
    using DelegateResultMember = MemberListResult;

    void Request(BoolResult result, TextResult resultString, DelegateResultMember resultMemberInfor,
                 int idClan);

private:
    void Succeed(const ReadTopMemberResponse& data) override;

    DelegateResultMember resultMemberInfor;
};

/// Stores the player's clan in GAMESTATE and the profile. Status 101, no clan, is a success that
/// stores nothing; any other failure reports false without a text.
class ReadClanInfor final : public CommonClanOperation<ReadClanInfoRequest, ReadClanInfoResponse> {
public:
    void Request(BoolResult result, TextResult resultString);
    void Process(const ReadClanInfoResponse* data) override;

    /// The digits padded with "X" to ten characters: the name of the clan's chat channel.
    static std::string ConvertClanId(int clanId);
};

class CheckDonateClan final
    : public CommonClanOperation<CheckDonateClanRequest, CheckDonateClanResponse> {
public:
    void Request(BoolResult result, TextResult resultString);
    void Process(const CheckDonateClanResponse* data) override;
};

/// On success the reply's clan, when it has one, becomes the player's clan.
class DonateClan final : public CommonClanOperation<DonateClanRequest, DonateClanResponse> {
public:
    void Request(int gold, BoolResult result, TextResult resultString);

private:
    void Succeed(const DonateClanResponse& data) override;
};

class CheckContributeClanPoint final
    : public ClanRequestBehaviour<CheckContributeClanPointRequest,
                                  CheckContributeClanPointResponse> {
public:
    using RemainResult = std::function<void(std::vector<int> remain)>;

    void Request(BoolResult result, RemainResult resultRemain);
    void OnError(std::string error) override;
    void Process(const CheckContributeClanPointResponse* data) override;

private:
    BoolResult result;
    RemainResult resultRemain;
};

class ContributeClanPoint final
    : public CommonClanOperation<ContributeClanPointRequest, ContributeClanPointResponse> {
public:
    void Request(ClanPointSupply supply, int point, BoolResult result, TextResult resultString);
};

/// On success the price comes off the member's clan gold.
class ConsumeClanGold final
    : public CommonClanOperation<ConsumeClanGoldRequest, ConsumeClanGoldResponse> {
public:
    void Request(int price, BoolResult result, TextResult resultString);
    void OnError(std::string error) override;

private:
    void Succeed(const ConsumeClanGoldResponse& data) override;

    int comsumeMyClanGold = 0;
};

/// On success the player's clan is forgotten.
class DeleteClan final : public CommonClanOperation<DeleteClanRequest, DeleteClanResponse> {
public:
    void Request(BoolResult result, TextResult resultString);

private:
    void Succeed(const DeleteClanResponse& data) override;
};

/// The records are not handed on.
class ReadHistoryTopClan final
    : public CommonClanOperation<ReadHistoryTopClanRequest, ReadHistoryTopClanResponse> {
public:
    void Request(int clanID, BoolResult result, TextResult resultString);
    void Process(const ReadHistoryTopClanResponse* data) override;
};

class ReadHistoryTopMember final
    : public CommonClanOperation<ReadHistoryTopMemberRequest, ReadHistoryTopMemberResponse> {
public:
    using MemberRewardHistoryDelegate =
        std::function<void(std::vector<MemberRewardHistory> memberRewardHistories)>;

    void Request(BoolResult result, TextResult resultString,
                 MemberRewardHistoryDelegate resultList);

private:
    void Succeed(const ReadHistoryTopMemberResponse& data) override;

    MemberRewardHistoryDelegate resultList;
};

class RelinquishLeader final
    : public CommonClanOperation<RelinquishLeaderRequest, RelinquishLeaderResponse> {
public:
    void Request(std::string idUserCommission, BoolResult result, TextResult resultString);
};

class FethSentJoinClan final
    : public CommonClanOperation<FetchSentJoinClanRequest, FetchSentJoinClanResponse> {
public:
    using DelegateResultFethSentJoinClan = JoinRequestListResult;

    void Request(BoolResult result, TextResult resultString,
                 DelegateResultFethSentJoinClan resultFethSentJoinClan);
    void OnError(std::string error) override;

private:
    void Succeed(const FetchSentJoinClanResponse& data) override;

    DelegateResultFethSentJoinClan resultFethSentJoinClan;
};

/// True only when the server took the cancel: a request that never arrived cancelled nothing.
class CancelSentJoinClan final
    : public ClanRequestBehaviour<CancelSentJoinClanRequest, CancelSentJoinClanResponse> {
public:
    void Request(std::string reqId, BoolResult result);
    void OnError(std::string error) override;
    void Process(const CancelSentJoinClanResponse* data) override;

private:
    BoolResult result;
};

/// 1 when the player may attend, 2 outside the first 27 days of the month, 0 otherwise.
class CheckAttendClan final
    : public ClanRequestBehaviour<CheckAttendClanRequest, CheckAttendClanResponse> {
public:
    void Request(IntResult result);
    void OnError(std::string error) override;
    void Process(const CheckAttendClanResponse* data) override;

private:
    IntResult result;
};

class AttendClan final : public ClanRequestBehaviour<AttendClanRequest, AttendClanResponse> {
public:
    void Request(BoolResult result);
    void OnError(std::string error) override;
    void Process(const AttendClanResponse* data) override;

private:
    BoolResult result;
};

/// The number of reward tiers claimed, or -1.
class CheckClaimAccumClanAward final
    : public ClanRequestBehaviour<CheckClaimAccumClanAwardRequest,
                                  CheckClaimAccumClanAwardResponse> {
public:
    void Request(IntResult resultInt);
    void OnError(std::string error) override;
    void Process(const CheckClaimAccumClanAwardResponse* data) override;

private:
    IntResult resultString;
};

class ClaimAccumClanAward final
    : public CommonClanOperation<ClaimAccumClanAwardRequest, ClaimAccumClanAwardResponse> {
public:
    void Request(BoolResult result, TextResult resultString);
    void OnError(std::string error) override;
};

/// Hands the clan account of a local id over to a social-login id. It reports only to the log.
class TranferAcount final
    : public ClanRequestBehaviour<TransferClanAccountRequest, TransferClanAccountResponse> {
public:
    void Request(std::string notFacebookID, std::string facebookId, std::string facebookName);
    void OnError(std::string error) override;
    void Process(const TransferClanAccountResponse* data) override;
};

class ExpandClan final : public CommonClanOperation<ExpandClanSizeRequest, ExpandClanSizeResponse> {
public:
    void Request(BoolResult result, TextResult resultString);
    void OnError(std::string error) override;
};

/// Reports only a whole reply: one with both its clan and its members.
class ReadFullClanInfor final
    : public ClanRequestBehaviour<ReadFullClanInfoRequest, ReadFullClanInfoResponse> {
public:
    using DelegateReadFullClan = std::function<void(const ReadFullClanInfoResponse& data)>;

    void Request(std::string userId, DelegateReadFullClan result);
    void Process(const ReadFullClanInfoResponse* data) override;

private:
    DelegateReadFullClan result;
};

}  // namespace Clan
