// The ranking screen: the player's badge, stars and rank points with the way to the next level,
// the one-time reward of every level reached, and the global and badge boards, which stay empty
// while the boards have no source.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "pvp/ranking/pvp_rank_user.h"

class Button;
class Image;
class Text;

class UIPVPRanking final : public Component {
public:
    /// The amount of each level's reward, by level less one.
    static constexpr std::array<int, 15> costRewardRank{0, 1000, 2000, 4000, 8000, 1, 1, 1,
                                                        1, 1,    1,    1,    1,    1, 1};
    static inline int levelRank = 0;

    Ref<Button> btnGlobal;
    Ref<Button> btnRank;
    Ref<SceneObject> contentGlobal;
    Ref<SceneObject> contentRank;
    Ref<SceneObject> loadingStatus;
    Ref<Button> btnShare;
    /// By badge, from bronze.
    std::vector<Sprite> listSprRank;
    Ref<Text> txtCurrentRank;
    Ref<Image> imgCurrentRank;
    Ref<Text> txtNameUser;
    /// The ship that others see on the player's card.
    Ref<Image> imgAvatarUser;
    Ref<Text> txtPointUser;
    Ref<Text> txtRankUser;
    Ref<Image> progressBarPoint;
    Ref<Image> imgBadgeUser;
    Ref<Image> imgBadgeUserNext;
    std::array<Ref<SceneObject>, 3> listStarUser;
    std::array<Ref<SceneObject>, 3> listStarUserNext;
    Ref<SceneObject> groupStarNext;
    Ref<SceneObject> rewardRank;
    Ref<Text> txtRewardRank;
    Ref<Image> imgRewardRank;
    Ref<Button> btnClaim;
    Sprite sprCoin;
    Sprite sprCrystal;
    Sprite sprNormalChest;
    Sprite sprEpicChest;

    /// The player's own record; also makes sure of the leaderboard id.
    static PvPRankUser OwnerRank();

    void OnFirstFrame() override;
    void ClickGlobal();
    void ClickRank();
    void ClickShare();
    void ClaimRewardRank();
    void SetOwnerRank(const std::string& rank);

private:
    void ActiveTabPVP(bool isActiveGlobal);
    void SetInfoOwnerRank(bool isCheckReward);
    void SetMedalForUser(int left, int right);
    void ShowStars(const std::array<Ref<SceneObject>, 3>& stars, int count);
    void CheckRewardRank();

    int currentRankCheck = 0;
    int countClaim = 0;
    bool isGlobal = false;
    bool hasTab = false;
};
