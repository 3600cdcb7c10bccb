/*
 * Gives the game one place to report what players do. Apart from OnFrame and PopupShow, the
 * methods here have empty bodies: a call drops its arguments and has no effect. OnFrame waits for
 * initFirebase and then runs the property setters once.
 */
#include "shop/analytics/analystic_manager.h"

#include "engine/platform/log.h"

void AnalysticManager::OnFrame() {
    if (!initFirebase) {
        return;
    }
    // Lowered before the setters run, so they are called once for each time the flag is raised and
    // not on every frame. A setter may raise it again to be called on the next frame.
    initFirebase = false;
    SetLevelProperties();
    SetCrystalProperties();
    SetGoldProperties();
    SetCpProperties();
    SetPiecePropertie();
    SetVIPProperties();
    DaylastPlay();
    SetTryUserProperties();
}

void AnalysticManager::PopupShow(std::string_view sku) {
    // The text goes in as an argument, not as the format, so braces in it are printed as they are.
    Log::Info("{}", sku);
}

// OnFrame calls this and the seven below it in one go. They get no arguments, so a body added here
// has to fetch its values itself, and its cost falls on a single frame.
void AnalysticManager::SetLevelProperties() {}
void AnalysticManager::SetCrystalProperties() {}
void AnalysticManager::SetGoldProperties() {}
void AnalysticManager::SetCpProperties() {}
void AnalysticManager::SetPiecePropertie() {}
void AnalysticManager::SetVIPProperties() {}
void AnalysticManager::DaylastPlay() {}
void AnalysticManager::SetTryUserProperties() {}
// Both parameters are views of text that the caller owns. A body that keeps or sends them later
// must copy them first. The same goes for the other methods here that take a string_view.
void AnalysticManager::SetPropertieUser(std::string_view, std::string_view) {}
void AnalysticManager::SetDayTotalPlayPropertie(int) {}
// Takes 64 bits, unlike the int of its neighbours, so the value must not be narrowed on its way to
// a report.
void AnalysticManager::SetListSpaceShipProperties(std::int64_t) {}
void AnalysticManager::SetFacebookIdProperties(std::string_view) {}
void AnalysticManager::LogIdFacebook(std::string_view, std::string_view) {}
void AnalysticManager::PlayMode(ModePlay) {}
// The two whole numbers have the same type, so a call that swaps them still compiles. The
// parameters have no names here because nothing uses them; a body has to name them in the declared
// order.
void AnalysticManager::WinCamPaign(LevelCaimpaign, int, int) {}
void AnalysticManager::LoseCamPaign(LevelCaimpaign, int) {}
void AnalysticManager::FirstTimeLevelWin(int, int) {}
void AnalysticManager::UseSpaceshipWinCampaign(int, int) {}
void AnalysticManager::UseSpaceshipLoseCampaign(int, int) {}
void AnalysticManager::PlayCampaignType(int, int) {}
void AnalysticManager::CustomItem(std::string_view, std::string_view) {}
void AnalysticManager::ShowSaveMe() {}
void AnalysticManager::ClickSaveMe() {}
void AnalysticManager::EndLess(int) {}
void AnalysticManager::StateVictoryEndless(int) {}
void AnalysticManager::EndLessReWard(int) {}
void AnalysticManager::BossMode(TypeBossMode, int) {}
void AnalysticManager::WinSpecial(int) {}
void AnalysticManager::LoseSpecial(int) {}
void AnalysticManager::PlayEvent(int) {}
void AnalysticManager::CollectAwardEvent(int) {}
// The leading :: is needed: inside the class, CollectGold means this method, which hides the
// global type of the same name. The next three methods need it for the same reason.
void AnalysticManager::CollectGold(::CollectGold, int) {}
void AnalysticManager::SpendGold(::SpendGold, int) {}
void AnalysticManager::CollectCrystal(::CollectCrystal, int) {}
void AnalysticManager::SpendCrystal(::SpendCrystal, int) {}
// No leading :: here, because no method hides the type CollectChest.
void AnalysticManager::CollectEpicChest(CollectChest) {}
void AnalysticManager::CollectNormalChest(CollectChest) {}
void AnalysticManager::ChestEpicOpen() {}
void AnalysticManager::ChestNormalOpen() {}
void AnalysticManager::CollectTicket(int, std::string_view) {}
void AnalysticManager::ShipBuy(ShipType) {}
void AnalysticManager::ShipBuyNoCash(ShipType) {}
void AnalysticManager::UpdateShipLimit(ShipType, int) {}
void AnalysticManager::UpdateShipPower(ShipType, int) {}
void AnalysticManager::BuySkin(ShipType, int) {}
void AnalysticManager::BuyMiniShip(int, int, int) {}
// Four whole numbers in a row, one more than BuyMiniShip takes, so only their order tells them
// apart.
void AnalysticManager::UpdateMiniShip(int, int, int, int) {}
void AnalysticManager::UnlockCard(int, std::string_view) {}
void AnalysticManager::Spin(int) {}
void AnalysticManager::DailyGift(int) {}
void AnalysticManager::DailyTask(int) {}
void AnalysticManager::DailyTaskCombo(int) {}
void AnalysticManager::DoneQuest(int) {}
void AnalysticManager::Achievement(std::string_view, int) {}
void AnalysticManager::VipGet(int) {}
void AnalysticManager::VideoWatching(std::string_view) {}
void AnalysticManager::ShowDoubleGold() {}
void AnalysticManager::ClickDoubleGold() {}
void AnalysticManager::ShowBonus() {}
void AnalysticManager::ClickBonus() {}
void AnalysticManager::IAP(std::string_view) {}
// Separate from IAP: neither calls the other, so a caller that wants both must make both calls.
// That holds for FirstIap and the two methods after it as well.
void AnalysticManager::IapTimes(std::string_view, int) {}
void AnalysticManager::FirstIap(std::string_view) {}
void AnalysticManager::IapX2Gold(std::string_view) {}
void AnalysticManager::IapX2Crystal(std::string_view) {}
void AnalysticManager::SubMenuAction(int) {}
void AnalysticManager::PlayModePVP2(int) {}
void AnalysticManager::PlayModePVP4(int) {}
void AnalysticManager::PlayArena() {}
// Winning and losing are separate methods with the same parameters, so the choice of method is the
// only record of the result.
void AnalysticManager::WinPVP(TypePvP, int) {}
void AnalysticManager::LosePVP(TypePvP, int) {}
void AnalysticManager::PVPRoomMatchEvent(std::string_view, int, int) {}
void AnalysticManager::JoinPvpSuccess(int, int, int) {}
void AnalysticManager::JoinPvp2Failed(int, int, int) {}
void AnalysticManager::JoinPvPFromChat(int) {}
void AnalysticManager::PvP2Differrence(int, int) {}
void AnalysticManager::PVPReplay(int, int, int, int) {}
void AnalysticManager::RegisterReplayInGame(int) {}
void AnalysticManager::RegisterGoChatInGame(int) {}
void AnalysticManager::TrackingEventPvPConnectionFaid(std::string_view) {}
void AnalysticManager::TrackingEventOpponentPvPDissconected() {}
void AnalysticManager::TrackingEventMyPvPDissconected(std::string_view) {}
void AnalysticManager::TournamentChecking() {}
void AnalysticManager::LeageTournament(int) {}
void AnalysticManager::TournamentClaim(int) {}
void AnalysticManager::FacebookLogin() {}
// The text is neither logged nor stored here, unlike the one PopupShow receives.
void AnalysticManager::Email(std::string_view) {}
void AnalysticManager::FriendClaim(int) {}
void AnalysticManager::CreateClan() {}
void AnalysticManager::RequestJoinCLan() {}
void AnalysticManager::HanddlerRequestJoinClan(bool) {}
void AnalysticManager::BuyItemInShopCLan(int) {}
void AnalysticManager::ExchangeRewardClan(int) {}
void AnalysticManager::KichUserClan() {}
void AnalysticManager::TranferLeaderClan() {}
// Like the other methods without parameters, it tells a report only that it was called; further
// detail would need a change to the declaration and to the callers.
void AnalysticManager::LeaveClan() {}
