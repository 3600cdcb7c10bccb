// The game's front to the cloud database. No database is connected, so every operation does
// nothing and nothing ever arrives: the views read the hand-over lists of GAMESTATE, which stay as
// they are until something fills them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singletons/singleton.h"
#include "core/state/service_records.h"

class FirebaseManager final : public TSingleton<FirebaseManager> {
public:
    using Done = std::function<void(bool)>;

    void InitializeFirebase() {}
    void GetlistID() {}
    void GetTImeEvent() {}
    void GetIdDevice() {}
    void creatldfriend(const std::vector<std::string>&) {}
    void GetDataByIdyFR(const std::string&) {}
    void Gettop40ByCountry() {}
    void GetDataUser() {}
    void PushScoreCoutry() {}
    void Gettop30scorebylive(const Done&) {}
    int countstar() { return 0; }
    void PushData(int) {}
    void CheckHighestScore(int) {}
    int ReturnTimeSpan() { return 0; }
    void PushEvent(int, int) {}
    /// Asks for the event's leaderboard, which would arrive in GAMESTATE::EV.
    void GetTopEvent();
    void GetAward() {}
    void GetAwardEvent(const std::string&) {}
    void CheckGiveGift(const Done&) {}
    void PushcountUserPlayEvent() {}
    void PushCheckGiveCoing() {}
    void GetControl() {}
    void HandleControl(const ControlFirebaseDatabase&) {}
    void Error(const std::string&) {}
    void GetInforBestSale() {}
    void DellStore() {}
    void GetInforLiveOps() {}
    void GetInforRent() {}
};

/// The requests of the second leaderboard service. Nothing builds or sends them yet.
enum class BallRequestType { PING = 1, PUSH_LEADERBOARD = 2, READ_LEADERBOARD = 3 };

struct UserScore {
    std::string id;
    std::string name;
    int level = 0;
    int point = 0;
};

struct BallRequest {
    explicit BallRequest(BallRequestType type) : type(type) {}
    BallRequestType type;
};

struct BallResponse {
    int status = 0;
};

struct PushLeaderboardRequest : BallRequest {
    PushLeaderboardRequest() : BallRequest(BallRequestType::PUSH_LEADERBOARD) {}
    explicit PushLeaderboardRequest(UserScore score)
        : BallRequest(BallRequestType::PUSH_LEADERBOARD), score(std::move(score)) {}
    UserScore score;
};

struct PushLeaderboardResponse : BallResponse {};

struct ReadLeaderboardRequest : BallRequest {
    ReadLeaderboardRequest() : BallRequest(BallRequestType::READ_LEADERBOARD) {}
    std::string id;
    int size = 0;
};

struct ReadLeaderboardResponse : BallResponse {
    std::vector<UserScore> records;
    std::string rank;
};
