// One row of a ranked list: the place, the name and the card it sits on. The first three places
// have cards and icons of their own; every later place shares the fourth and shows its number.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Text;
class UserBase;
struct RewardInfo;

class BaseRankItem : public Component {
public:
    /// Places 1, 2 and 3, then every other.
    static constexpr int KINDS = 4;

    Ref<Text> nickName;
    Ref<Text> rank;
    Ref<Image> background;
    Ref<Image> flagCountry;
    Ref<Image> topIcon;
    /// Further pictures that take the row's card.
    std::vector<Ref<Image>> backgroundList;
    std::array<Sprite, KINDS> backgrounds;
    std::array<Sprite, KINDS> topIcons;

    /// Dresses the row for its place. The rows of each list fill in what the record holds.
    virtual void SetData(const UserBase& data, const RewardInfo& rewardInfos, int _rank);
    void ChangeBackground(int rank);
    void ChangeTopIcon(int rank);
    /// A new, empty row beside this one.
    BaseRankItem& Clone(std::string_view name);

    static int KindOf(int rank);
};
