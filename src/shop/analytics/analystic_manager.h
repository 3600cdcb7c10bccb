// The game's front to an analytics service: one hook for each thing a player does that is worth
// counting. No service is connected, so the hooks do nothing; this is where one would be attached.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/flow/level_caimpaign.h"
#include "core/inventory/inventory_types.h"
#include "core/singletons/singleton.h"
#include "home/hangar/ship_type.h"
#include "home/modes/type_boss_mode.h"
#include "shop/wallet/wallet_reasons.h"

// The values run from 0 (Camgpaign) to 8 (SpecialMode) in the order written, so a mode inserted in
// the middle shifts the number of those after it. Add new ones at the end if the number is ever
// stored or sent.
enum class ModePlay {
    Camgpaign,
    BossMode,
    PvP2,
    PvP4,
    EndLess,
    Tourmament,
    Event,
    BossWorld,
    SpecialMode
};
// Kept apart from ModePlay, where PvP2 is 2 while PVP2 is 0 here. Both enums are scoped, so the
// compiler refuses one in place of the other.
enum class TypePvP { PVP2, PVP4 };

// The hooks are static, so game code calls them without fetching the object; only OnFrame and
// initFirebase belong to the singleton itself, and a hook that needs the flag has to go through
// the instance. Text arrives as std::string_view, which owns nothing, so a hook that keeps or
// queues a value past its return must copy it.
class AnalysticManager final : public Singleton<AnalysticManager> {
public:
    /// For a service to set once it is up: the user's properties follow on the next frame.
    bool initFirebase = false;

    void OnFrame() override;

    // User properties.
    static void SetLevelProperties();
    // A property setter without a parameter gives the caller no way to pass a figure, so an
    // implementation has to read the current one itself.
    static void SetCrystalProperties();
    static void SetGoldProperties();
    static void SetCpProperties();
    static void SetPiecePropertie();
    static void SetVIPProperties();
    static void DaylastPlay();
    static void SetTryUserProperties();
    static void SetPropertieUser(std::string_view key, std::string_view value);
    static void SetDayTotalPlayPropertie(int day);
    // Takes 64 bits where the other numeric hooks take int. Keep the value that wide on the way
    // here, as narrowing it could drop the upper half.
    static void SetListSpaceShipProperties(std::int64_t listShip);
    static void SetFacebookIdProperties(std::string_view id);
    static void LogIdFacebook(std::string_view id, std::string_view email);

    // Battles and modes.
    static void PlayMode(ModePlay mode);
    // Only the win takes the ship; for a lost level the ship goes through
    // UseSpaceshipLoseCampaign.
    static void WinCamPaign(LevelCaimpaign mode, int levelCamPaign, int lastSpaceShip);
    static void LoseCamPaign(LevelCaimpaign mode, int levelCamPaign);
    static void FirstTimeLevelWin(int level, int turn);
    static void UseSpaceshipWinCampaign(int level, int typeSpaceship);
    static void UseSpaceshipLoseCampaign(int level, int typeSpaceship);
    static void PlayCampaignType(int level, int type);
    static void CustomItem(std::string_view type, std::string_view mode);
    static void ShowSaveMe();
    static void ClickSaveMe();
    static void EndLess(int wave);
    static void StateVictoryEndless(int state);
    static void EndLessReWard(int waveTarget);
    // Inside this class the plain name BossMode means this method; the mode is still reached as
    // ModePlay::BossMode.
    static void BossMode(TypeBossMode typeBossMode, int levelBoss);
    static void WinSpecial(int level);
    static void LoseSpecial(int level);
    static void PlayEvent(int level);
    static void CollectAwardEvent(int task);

    // Currencies and goods. A spend is reported as a positive amount.
    static void CollectGold(::CollectGold reason, int value);
    // The leading :: is needed because SpendGold names the method inside this class and hides the
    // enum. A wallet change of -500 is reported here as 500.
    static void SpendGold(::SpendGold reason, int value);
    static void CollectCrystal(::CollectCrystal reason, int value);
    static void SpendCrystal(::SpendCrystal reason, int value);
    // CollectChest needs no leading ::, since no method here has that name.
    static void CollectEpicChest(CollectChest source);
    static void CollectNormalChest(CollectChest source);
    static void ChestEpicOpen();
    static void ChestNormalOpen();
    static void CollectTicket(int count, std::string_view where);
    static void ShipBuy(ShipType shipType);
    static void ShipBuyNoCash(ShipType shipType);
    static void UpdateShipLimit(ShipType shipType, int time);
    static void UpdateShipPower(ShipType shipType, int time);
    static void BuySkin(ShipType shipType, int typeSkin);
    static void BuyMiniShip(int type, int typeCurrency, int level);
    // The int arguments are easy to swap unnoticed: times comes second here, where BuyMiniShip has
    // typeCurrency.
    static void UpdateMiniShip(int type, int times, int typeCurrency, int level);
    static void UnlockCard(int type, std::string_view typeCard);

    // Rewards.
    static void Spin(int type);
    static void DailyGift(int day);
    static void DailyTask(int taskId);
    static void DailyTaskCombo(int combo);
    static void DoneQuest(int type);
    static void Achievement(std::string_view type, int time);
    static void VipGet(int vip);
    static void VideoWatching(std::string_view where);
    static void ShowDoubleGold();
    static void ClickDoubleGold();
    static void ShowBonus();
    static void ClickBonus();

    // Offers and purchases.
    static void PopupShow(std::string_view sku);
    static void IAP(std::string_view sku);
    static void IapTimes(std::string_view sku, int times);
    static void FirstIap(std::string_view sku);
    static void IapX2Gold(std::string_view sku);
    static void IapX2Crystal(std::string_view sku);
    static void SubMenuAction(int position);

    // Matches and tournaments.
    static void PlayModePVP2(int league);
    static void PlayModePVP4(int league);
    static void PlayArena();
    static void WinPVP(TypePvP typePvP, int reward);
    static void LosePVP(TypePvP typePvP, int reward);
    static void PVPRoomMatchEvent(std::string_view pvpMode, int startFindRoomFilter,
                                  int numberFind);
    static void JoinPvpSuccess(int maxPlayer, int bet, int typeReward);
    static void JoinPvp2Failed(int maxPlayer, int bet, int typeReward);
    static void JoinPvPFromChat(int award);
    static void PvP2Differrence(int type, int difference);
    // Shares three figures with JoinPvpSuccess but in another order: bet and typeReward come
    // first, then maxPlayer. All are int, so the compiler accepts them in the wrong places.
    static void PVPReplay(int bet, int typeReward, int maxPlayer, int inGame);
    static void RegisterReplayInGame(int state);
    static void RegisterGoChatInGame(int state);
    static void TrackingEventPvPConnectionFaid(std::string_view cause);
    static void TrackingEventOpponentPvPDissconected();
    static void TrackingEventMyPvPDissconected(std::string_view playerId);
    static void TournamentChecking();
    static void LeageTournament(int league);
    static void TournamentClaim(int top);

    // Friends and clans.
    static void FacebookLogin();
    static void Email(std::string_view email);
    static void FriendClaim(int countFriends);
    static void CreateClan();
    static void RequestJoinCLan();
    static void HanddlerRequestJoinClan(bool accept);
    static void BuyItemInShopCLan(int idItem);
    static void ExchangeRewardClan(int idReward);
    static void KichUserClan();
    static void TranferLeaderClan();
    static void LeaveClan();
};
