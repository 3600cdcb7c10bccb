// What the menus hand to a battle and a battle hands back. All of it lasts for the run and is
// reached as `ItemManager::field`; each screen resets the flags that it uses.
#pragma once

#include <memory>

#include "core/inventory/inventory_types.h"
#include "core/scenes/game_play_mode.h"

struct ChannelData;
struct PWMData;

struct BattleHandOver {
    static inline GamePlayMode PlayMode = GamePlayMode::Endless;
    /// 0 for none, k for ship k + 1.
    static inline int startShip = 0;

    // The boosters chosen for this battle.
    static inline bool powerUp = false;
    static inline bool superPower = false;
    static inline bool activeBoom = false;
    static inline bool activeInvi = false;
    static inline bool life = false;

    /// A shield or a bomb is protecting the ship.
    static inline bool isInvi = false;
    static inline bool isPause = false;
    /// This battle has dropped its try-ship bonus.
    static inline bool checkDrop = false;
    /// The battle just won took the player further than before.
    static inline bool statusFirstGame = false;
    static inline int countAvaiableMini = 0;
    static inline bool isQuestAvaiable = false;
    static inline int dropRateQuest = 0;
    static inline float totalDameInTurn = 0;
    static inline float totalDameBossWorld = 0;
    /// Half the height of the battle camera's view, in world units.
    static inline float sizeYCamera = 6.4f;

    // Lent for one trial battle; 0 for none.
    static inline int shipTryNow = 0;
    static inline int skinTryNow = 0;
    static inline int miniShipTryNow = 0;

    static inline bool isSpecialMode = false;
    static inline bool isSpecialSkin = false;
    static inline int levelSpecial = 0;
};

struct MatchHandOver {
    static inline PvPMode pvpMode = PvPMode::None;
    static inline int maxPlayer = 0;
    /// A super-league match: every ship fires at its top level, without card bonuses.
    static inline bool isPvpFullSkill = false;
    static inline bool isLoadingMulti = false;
    static inline bool loadSuccess = false;
    static inline bool peerLoadSuccess = false;

    // The chat challenge that the match came from.
    static inline bool fromChat = false;
    static inline bool pwmPublicChannel = false;
    static inline std::shared_ptr<ChannelData> pwmChannelInfo;
    static inline std::shared_ptr<PWMData> pwmData;
};

struct MenuState {
    enum class TypeAds { NONE = 0, ADMOB, IRONSOURCE };

    // The screen or popup that is open.
    static inline bool isHome = false;
    static inline bool isInUpgrade = false;
    static inline bool isChatScene = false;
    static inline bool isSpinChest = false;
    static inline bool isShowDailyGift = false;
    static inline bool isSaleInappShow = false;
    static inline bool isSubcriptionShow = false;
    static inline bool isDialogInappShow = false;
    static inline bool isVipShow = false;
    static inline bool isBestSaleShow = false;
    static inline bool isStarterPackShow = false;

    // Shown already in this run.
    static inline bool isBestSaleShowed = false;
    static inline bool isShowedSub = false;
    static inline bool isAnimGoldReceive = false;
    static inline bool isCheckRentGun = false;
    static inline bool isShowNotiUpgradeHome = false;
    static inline bool isShowNotiUpgradeGame = false;

    static inline int idPackSub = 0;
    static inline int packBestSaling = 0;
    /// The offer that the battle screen showed last.
    static inline int typeInappShow = 0;
    /// The ship that the upgrade screen should open on; 0 for none.
    static inline int shipRecommend = 0;
    static inline int levelShowRecommend = 0;
    static inline int countGoHome = 0;

    static inline bool isBackSelectLV = false;
    static inline bool isBackBoss = false;
    static inline bool isPassCampaign = false;
    static inline bool isLoginFBInvite = false;

    /// The screen has a notch.
    static inline bool isIphoneX = false;
    static inline bool isHalloween = false;
    static inline TypeAds typeAds = TypeAds::NONE;
};
