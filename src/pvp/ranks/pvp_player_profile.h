// A player's card in a waiting room: name, combat power, win rate, rank points, badge and stars,
// flag, ship and, in the arena, wins and hearts. An empty seat shows a cycling avatar.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

class Image;
class ImageChange;
class Text;
struct PvPPlayerData;

class PvPPlayerProfile final : public Component {
public:
    Ref<ImageChange> rankLayout;
    Ref<ImageChange> medal;
    std::array<Ref<ImageChange>, 3> stars;
    /// Picture 0 is the unknown pilot, picture n ship type n.
    Ref<ImageChange> avata;
    Ref<ImageChange> flag;
    Ref<Image> flagCountry;
    Ref<Text> nickname;
    Ref<Text> cp;
    Ref<Text> win;
    Ref<Text> pvpPoint;
    Ref<Text> vip;
    Ref<Text> arenaWin;
    Ref<Text> arenaRemainHeart;

    void SetData(const PvPPlayerData& playerData);
    void ClearData();
    void StartAnimateAvatar();
    void StopAnimateAvatar();
    void StartAnimateFlag();
    void StopAnimateFlag();

    /// The first ten characters of a longer name.
    static std::string SubStringName(const std::string& name);

private:
    Sequence AnimateAvatar();
    void ShowRank(int level);

    bool mAvatarAnimateEnable = false;
    bool mFlagAnimateEnable = false;
};
