// The records behind house ads, which promote the makers' other games. They would come from the
// makers' server, and nothing fills them.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

struct AdsItem {
    float percentage = 0;
    std::string adsTitle;
    std::string adsDescription;
    std::string adsRate;
    std::string floatAdsImageUrl;
    std::string banerAdsImageUrl;
    std::string adsIconUrl;
    /// The page that a tap on the ad opens.
    std::string adsUrl;
    /// The promoted game, by which showings are counted.
    std::string packageName;
    std::string youtubeVideoId;
    bool enableMoreGame = false;
    bool enableFloatAd = false;
    bool enableVideoAd = false;
};

struct GameConfig {
    int version = 0;
    bool forceUpdate = false;
    std::string message;
    std::string url;
};

struct GameAd {
    std::string _id;
    std::string gameName;
    std::string smallImageUrl;
    std::string bigImageUrl;
    std::string icon;
    std::string url;
    std::string gPlus;
    GameConfig gameConfig;
    bool adStatus = false;
    bool isMoregame = false;
    bool status = false;
    Sprite textureAdSmall;
    Sprite textureAdFull;
};

struct GameAdData {
    bool status = false;
    std::vector<GameAd> data;
};

struct GameInfoData {
    bool status = false;
    GameAd data;
};
