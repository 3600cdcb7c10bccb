// The overall tournament board, which shows the local player's line, and the rows of the running
// and reward screens: a player's wave, time and what the rank pays.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "pvp/ranking/base_rank_item.h"
#include "social/tournaments/tour_records.h"

class Button;
class Image;
class ImageChange;
class Text;

/// One ranked player: the wave, the time and what the place pays. The first three places wear a
/// medal and a brighter card; the rest show their number.
class TourUserRankItem final : public BaseRankItem {
public:
    Ref<Text> wave;
    Ref<Text> time;
    Ref<Text> reward;
    Ref<Text> rewardScore;
    Ref<Text> chess;
    Ref<ImageChange> chessType;
    Ref<Image> rewardUnitIcon;
    std::array<Sprite, 2> rewardIconSprites;

    /// Rows of the tournament lists are given `PlayerInfo` records; others only dress the place.
    void SetData(const UserBase& data, const RewardInfo& rewardInfo, int rank) override;
    Sprite GetRewardIconSprite(BonusType bonusType) const;
};

class TourLeaderboard final : public Component {
public:
    Ref<Text> myName;
    Ref<Text> myRank;
    Ref<Text> myScore;
    Ref<Image> myAvatar;
    Ref<Image> myFlag;
    Ref<SceneObject> loader;
    Ref<SceneObject> Content;
    Ref<Button> btnShare;
    /// How many players the top list holds.
    Ref<Text> rankedCount;
    std::vector<Ref<TourUserRankItem>> listRankItem;

    void Show();
    void Hide();
    void OnReceivedData(const std::vector<TopPlayerInfo>& players, const std::string& rank);
    void SetMyInfo(const std::string& rank);
    void OnCloseClick();
    void OnShareClick();

    void OnCreate() override;

private:
    void ReloadUserList() {}
};
