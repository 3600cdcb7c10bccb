// The tournament screen: a loading indicator until the cycle reports, then the running, reward
// or waiting screen, or the end panel. The running screen takes the fee and starts a battle; the
// reward screen pays a claimed prize.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "social/tournaments/tour_records.h"

// Declares the components of the tournament screen. TournamentManager holds a reference to each
// screen and receives the event state in OnTournamentStateChange, along with a pointer to the tour
// info that the running screen's Show takes by reference. The rewarding screen derives from the
// running one, so the two share widgets and row filling, and differ through virtual methods for
// the received data and the tick signal. The waiting screen stands apart, with a clock and a tick
// handler of its own.
class Button;
class Image;
class ImageChange;
class Text;
class TourUserRankItem;

namespace VynTournament {

class OnGoingTournament : public Component {
public:
    std::vector<Ref<ImageChange>> leagueIcon;
    /// The name of the league being viewed.
    Ref<Text> leagueName;
    Ref<Text> players;
    Ref<Text> rewards;
    Ref<Text> clock;
    Ref<Image> rewardUnitIcon;
    /// Gold, then crystal.
    std::array<Sprite, 2> rewardIconSprites;
    Ref<Text> myName;
    Ref<Text> myWave;
    Ref<Text> myTime;
    Ref<SceneObject> Me;
    Ref<Text> playButtonText;
    Ref<Image> playButtonRewardUnitIcon;
    Ref<Button> playButton;
    Ref<SceneObject> layoutGroupTrans;
    std::vector<Ref<TourUserRankItem>> listRankItem;

    void Show(const UITourInfo& tourInfo);
    void UpdateMyInfo(const PlayerInfo* user);
    // The parameter `players` hides the Text member of that name, so a body that keeps the name
    // reaches the label through `this->players`. FillRows has the same clash.
    virtual void OnReceivedData(const std::vector<PlayerInfo>& players,
                                const std::vector<RewardInfo>& rewardInfos);
    virtual void UpdateTourInfo(const UITourInfo& tourInfo);
    Sprite GetRewardIconSprite(BonusType bonusType) const;
    void onTick(std::string text);
    void OnPlayNowButtonClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void FillRows(const std::vector<PlayerInfo>& players,
                  const std::vector<RewardInfo>& rewardInfos);
    // Virtual so that code in this class which works on the signal reaches the derived screen's
    // one. The reference is non-const although the method is const, so a caller can add and remove
    // handlers through it.
    virtual Signal<std::string>& TickSource() const;
};

// Declares no OnCreate, OnEnable or OnDisable, so the inherited ones run here too; a call they
// make to TickSource or OnReceivedData lands on the overrides below.
class OnRewardingTournament final : public OnGoingTournament {
public:
    Ref<SceneObject> groupNoChest;
    Ref<SceneObject> groupChest;
    Ref<Text> claimRewardText;
    Ref<Text> claimRewardText2;
    Ref<Image> claimRewardUnitIcon;
    Ref<Image> claimRewardUnitIcon2;
    Ref<Text> contentChest;
    Ref<Image> typeChest;
    /// By `RewardType`.
    std::array<Sprite, 3> allChest;
    Ref<Button> claimButton;

    // Until assigned, this and claimRewardChess are 0. The defaults NormalChess and Crystal are
    // ordinary values, so they cannot show that no prize has arrived.
    float claimRewardQuality = 0;
    int claimRewardChess = 0;
    int topIndex = 0;
    RewardType claimRewardChessType = RewardType::NormalChess;

    void OnReceivedData(const std::vector<PlayerInfo>& players,
                        const std::vector<RewardInfo>& rewardInfos) override;
    void UpdateClaimInfo();
    void OnClaimClick();

private:
    Signal<std::string>& TickSource() const override;
    // Const, like PayExtraPrize, so neither can record a payment in a plain member of this screen.
    void PayPrize() const;
    void PayExtraPrize() const;

    BonusType currency = BonusType::Crystal;
};

class OnWaitNextTournament final : public Component {
public:
    Ref<Text> clock;

    void Show();
    void onTick(std::string text);

    void OnEnable() override;
    void OnDisable() override;
};

class TournamentManager final : public Component {
public:
    static constexpr float INIT_DELAY_SECONDS = 0.5f;

    Ref<OnGoingTournament> tournamentOnGoingUI;
    Ref<OnRewardingTournament> tournamentOnRewardUI;
    Ref<OnWaitNextTournament> tournamentWaitNextUI;
    Ref<SceneObject> tournamentEndUI;
    bool createDatabase = false;
    /// Its parent is the loading indicator.
    Ref<Text> loading;
    std::string id;
    std::string nickname;

    void InitTournament();
    // `info` can be null by its type, whereas Show and UpdateTourInfo take references, so it needs
    // a check before it is dereferenced for them.
    void OnTournamentStateChange(EventState state, const UITourInfo* info);
    void ShowLoading(const std::string& msg);
    void HideLoading();
    void HideAllUI();
    std::string GetOrRandomUserName();
    void OnLeaderBoardClick();
    void OnOtherLeagueClick();

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
};

class HomeManager final : public Component {
public:
    void OnTournamentClick();
};

}  // namespace VynTournament
