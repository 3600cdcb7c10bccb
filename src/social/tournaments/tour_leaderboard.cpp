/*
 * Fills a ranked row with a player's result and prize, and runs the overall tournament board. The
 * board turns its loader on and asks TournamentHandler for the top list when it is created. The
 * answer reaches OnReceivedData, which shows the count, hides the rows, fills the player's own
 * line through SetMyInfo and turns the loader off last.
 */
#include "social/tournaments/tour_leaderboard.h"

#include <fmt/format.h>

#include "core/localization/tr.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/flags/flag_manager.h"
#include "social/pictures/fb_avatar_downloader.h"
#include "social/share/share.h"
#include "social/tournaments/tournament_handler.h"

namespace {

constexpr float RELOAD_DELAY_SECONDS = 0.1f;

}  // namespace

void TourUserRankItem::SetData(const UserBase& data, const RewardInfo& rewardInfo, int rank) {
    BaseRankItem::SetData(data, rewardInfo, rank);
    // The icon is for ranks 1 to KINDS - 1; rank 0 and KINDS itself go without.
    topIcon->Object().SetActive(rank >= 1 && rank < KINDS);
    const auto* player = dynamic_cast<const PlayerInfo*>(&data);
    // Another kind of record stops here, after the place is dressed, and the texts below keep what
    // they held.
    if (!player) {
        return;
    }
    nickName->SetText(player->nickname);
    chess->SetText(fmt::format("{}X", rewardInfo.rewardChess));
    chess->Object().SetActive(rewardInfo.rewardChess > 0);
    rewardScore->SetText(Grouped(rewardInfo.rewardScore));
    reward->SetText(Grouped(rewardInfo.rewardGoldOrCrystal));
    wave->SetText(fmt::to_string(player->wave));
    time->SetText(player->maTime);
    rewardUnitIcon->sprite = GetRewardIconSprite(TournamentHandler::Instance().RewardBonusType());
    chessType->ChangeImageUI(static_cast<int>(rewardInfo.chessType));
    // Hidden on the same condition as the count above, so a rank that pays no chest shows neither
    // the number nor the picture.
    chessType->Object().SetActive(rewardInfo.rewardChess > 0);
}

Sprite TourUserRankItem::GetRewardIconSprite(BonusType bonusType) const {
    // Slot 0 must hold the gold picture and slot 1 the one for any other bonus type.
    return rewardIconSprites[bonusType == BonusType::Gold ? 0 : 1];
}

void TourLeaderboard::OnCreate() {
    // Turned on before the request, so that an answer arriving at once still leaves it off.
    loader->SetActive(true);
    if (btnShare) {
        btnShare->onClick.Add(*this, &TourLeaderboard::OnShareClick);
    }
    TournamentHandler::Instance().ReadTopAllTournamentUser(
        BoundTo(*this, [this](const std::vector<TopPlayerInfo>& players,
                              std::string rank) { OnReceivedData(players, rank); }),
        false);
}

void TourLeaderboard::OnReceivedData(const std::vector<TopPlayerInfo>& players,
                                     const std::string& rank) {
    // The list is counted; its rows stay empty, as the board shows the player's own line.
    if (rankedCount) {
        rankedCount->SetText(Tr("tour_ranked_count", players.size()));
        rankedCount->Object().SetActive(true);
    }
    for (const Ref<TourUserRankItem>& row : listRankItem) {
        row->Object().SetActive(false);
    }
    SetMyInfo(rank);
    loader->SetActive(false);
}

void TourLeaderboard::SetMyInfo(const std::string& rank) {
    const TournamentHandler& handler = TournamentHandler::Instance();
    // Without a local record the name and avatar stay as they are, while the rank, score and flag
    // below are still handled.
    if (const std::optional<PlayerInfo>& own = handler.AsynUserInfo()) {
        myName->SetText(own->nickname);
        // An empty userId starts no download, and the picture already in place remains.
        if (!own->userId.empty()) {
            FBAvatarDownloader::Instance().DownloadAvatar(*myAvatar, own->userId);
        }
    }
    myRank->SetText(rank);
    myScore->SetText(Grouped(handler.GetLocalTotalScare()));
    // When no flag comes back, the present picture is kept instead of being blanked.
    if (const Sprite flag = FlagManager::Instance().GetMyContryFlag()) {
        myFlag->sprite = flag;
    }
}

void TourLeaderboard::OnShareClick() {
    PlayClick();
    Share::Instance().ShareScreenshotWithText(Share::WithLink(Share::TOURNAMENT_TEXT));
}

void TourLeaderboard::Show() {
    Object().SetActive(true);
    Schedule("ReloadUserList", RELOAD_DELAY_SECONDS, [this] { ReloadUserList(); });
}

void TourLeaderboard::Hide() {
    Object().SetActive(false);
}

void TourLeaderboard::OnCloseClick() {
    Hide();
}
