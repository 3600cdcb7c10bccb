// The arena's board of best runs. No service keeps arena runs yet, so the board has no rows to
// show: its list stays empty and a row, if one were made, shows only its place.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "pvp/ranking/base_rank_item.h"
#include "social/players/user_base.h"

class SceneObject;

/// A pilot's arena run as a board keeps it.
class ArenaTopPlayerData final : public UserBase {
public:
    std::string id;
    std::string userId;
    std::string nickname;
    int remainHeart = 0;
    int totalWin = 0;
    std::string countryCode;

    ArenaTopPlayerData() = default;
    ArenaTopPlayerData(std::string id, std::string nickname, std::string userId,
                       std::string countryCode);
};

class ArenaTopPlayerItem final : public BaseRankItem {
public:
    /// The board has no records to read; the row keeps its look.
    void SetData(const UserBase& data, const RewardInfo& rewardInfos, int _rank) override;
};

class ArenaLeaderBoard final : public Component {
public:
    Ref<SceneObject> Content;
    std::vector<Ref<ArenaTopPlayerItem>> listRankItem;
};
