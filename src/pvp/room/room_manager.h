// The waiting room of a match: who is in the room, the league, the stake and, for a room opened
// with a code, the code and a five-minute wait for the friend. It previews the rank points at
// stake, books the stake, makes the level on the master and takes it in on the others, and loads
// the battle. Its static side tells the rest of the game the player's league and what the coming
// match is worth.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/inventory/inventory_types.h"
#include "engine/render/sprite.h"
#include "pvp/protocol/pvp_callbacks.h"
#include "pvp/ranks/pvp_point_calculator.h"

class Button;
class CountDownClock;
class Image;
class ImageChange;
class PvPPlayerProfile;
class Text;

class RoomManager final : public PvPRoomMonoBehaviour {
public:
    static constexpr int WAIT_JOIN_WITH_CODE_MINUTES = 5;

    static inline bool isCanLeaveRoom = false;
    /// The rank points at stake in the coming match.
    static inline int winPointEnd = 0;
    static inline int losePointEnd = 0;
    /// The one-against-one opponent's leaderboard id.
    static inline std::string opponentId;

    // The scene's views; any but the cards may be missing.
    std::vector<Ref<PvPPlayerProfile>> playerProfiles;
    Ref<SceneObject> waitingOptText;
    Ref<SceneObject> waitingFriendText;
    Ref<SceneObject> roomCodeUIGroup;
    Ref<SceneObject> noRoomCodeUIGroup;
    Ref<Text> roomCode;
    Ref<Text> winPoint;
    Ref<Text> losePoint;
    Ref<Text> champions;
    Ref<Text> countDownText;
    Ref<Text> betAmount;
    Ref<Image> imgLeagueIcon1;
    Ref<Image> imgLeagueIcon2;
    /// By league, from 1.
    std::vector<Sprite> sprLeague;
    Ref<Button> Invite;
    /// Picture 0 is the crystal, 1 the coin.
    Ref<ImageChange> betIcon;
    Ref<SceneObject> leaveButton;
    Ref<SceneObject> leaveButton2;
    Ref<SceneObject> betAmoutObj;

    /// The super league in a full-skill match, else the band of the player's combat power.
    static CPRange CalcCPRange();
    /// The room filters of a league; no league has any of its own.
    static std::vector<int> CalcDevideCPRange(bool isTwoPlayer, int range);
    /// The skin worn by a weapon type's ship; ships 9 and 10 have none.
    static int GetSkillSpaceShip(int typeBullIndex);
    /// The ship that others see on the player's card: the best one owned past the first three.
    static int BestOwnedShip();
    /// False, with the message, when the device is offline.
    static bool CheckConnection();
    /// The one filter of a random match that has none of its own: rooms of one league and one
    /// stake only meet each other, since each side pays out its own stake.
    static int LeagueRoomFilter(int bet, BetType betType);
    static std::string_view LeagueName(CPRange range);

    void OnCreate() override;
    void OnFirstFrame() override;

    std::optional<PvPPlayerData> InitLocalPlayerData() override;
    std::string CreateLevelData() override;
    void OnReceivedSyncLevelDataEvent(const std::string& jsonLevelData) override;
    void OnSomePlayerDataChangeEvent(PvPPlayerSlots listPlayerDatas, DataIn dataPlace) override;
    void OnGameFlowEvent(PvPGameFlowEvent eventType) override;
    void OnSubOrAddBetEvent(int betAmount, BetType type) override;
    bool BooksStakes() const override { return true; }

    void InviteFr();
    void OnClickInvite();
    void OnCountdownTick(const std::string& time);
    void OnCountDownTimeOut();

private:
    void AllowLeaving(bool allowed);
    void PreviewTwoPlayerPoints(const PvPPlayerData& opponent);
    void PreviewFourPlayerPoints(PvPPlayerSlots records);
    void ClearPreview();
    void LeaveWithDialog(std::string_view key);
    void StartLoadingBattle();

    PVPPointCalculator mPVPPointCalculator;
    int maxPlayer = 2;
    Ref<CountDownClock> joinClock;
};

/// Gives up the super league's lent skins, on every way out of a match or room.
void LeaveSuperLeague();
