// State that many screens share for the length of a run: the player's online identity, the lists
// and records that online services fill, and a few flags. The records are only declared here;
// include the header of the one you read. An empty text means that nothing has set it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/shared_key_names.h"
#include "core/singletons/singleton.h"
#include "core/state/clip_names.h"
#include "engine/platform/date_time.h"

struct Award;
struct AwardEvent;
struct DataBestSale;
struct EventGame;
struct EventInfo;
struct Message;
struct User;
struct UserEndless;
struct WorldBossConfig;
struct WorldBossUser;

namespace Clan {
struct ClanInfo;
struct MemberInfo;
}  // namespace Clan

class GAMESTATE : public Singleton<GAMESTATE>, public ClipNames, public SharedKeyNames {
public:
    // Sprite names.
    std::vector<std::string> avatarClan;
    std::vector<std::string> avatarVipClan;

    // The player.
    static inline std::string name;
    static inline std::string user_id;
    /// The sprite name of the profile picture.
    static inline std::string avatar;
    static inline bool isPushNotification = true;

    // Leaderboards and friends.
    static User Us;
    static std::vector<User> friends;
    static std::vector<User> UScontry;
    static std::vector<User> USfr;
    static std::vector<User> USall;
    static std::vector<UserEndless> ENDLESS;
    static inline std::vector<std::string> ListIdFriend;
    static inline std::string rankGlobal;
    static inline std::string rankCountry;

    // Battles.
    /// By ship type from 0: bonus ships dropped in this battle.
    static inline std::array<int, 10> turnDropSpaceShip{};
    /// How much the lucky-ship card favours bonus-ship drops.
    static inline float percentLuckyShip = 1;
    static inline bool isPvP = false;
    static inline bool isPauseAds = false;
    /// 0 after a win.
    static inline int lastLoseLevel = 0;
    /// Help videos: one for each campaign level, then the endless mode's.
    static inline std::array<std::string, 141> Url;

    // Menus.
    static inline bool scrollLevelFirstTime = true;
    static inline int recordlevelPlay = 0;
    /// The waiting popup is up, and the back key does nothing.
    static inline bool isWaitting = false;

    // Gifts and offers.
    static Award award;
    static Message Mes;
    static inline int IsGift = 0;
    static inline int has_rentpack = 0;
    static inline int hasLiveOps = 0;
    static std::optional<DataBestSale> dataBestSale;
    static inline bool isBestSale = false;
    static inline DateTime timeStartBestSale;
    static inline DateTime timeStartBestSaleInDevice;

    // The timed event.
    static EventInfo eventInfo;
    static std::vector<EventGame> EV;
    static AwardEvent awardevent;
    static inline std::string nameEvent = "eventE";
    static inline int CheckClamGive = 0;
    static inline int rank = 0;

    // The world boss.
    static WorldBossConfig bossWorld;
    static std::vector<WorldBossUser> usLB;
    /// The boss can be fought now.
    static inline bool isBossWorld = false;
    static inline bool isMaxTurnInBossWorld = false;
    /// The lobby has not run its first check yet.
    static inline bool isFirstTimeStart = true;
    /// In minutes.
    static inline int timeWaitForOneTurn = 0;

    // The player's clan.
    static Clan::ClanInfo clanInfo;
    static Clan::MemberInfo memberInfo;
    static inline std::string idLeader;
    static inline std::string nameLeader;
    static inline std::string rankClan;
    static inline bool isClan = true;
    static inline bool inFirst27Day = false;
    static inline int remainDonateClan = 0;
    static inline int expandCost = 0;
    static inline std::array<int, 6> contributeClanPoint{};
    /// The page of the help video, from the setting "links.clanVideo".
    static inline std::string videoClan;

    void OnFirstFrame() override;

    /// Type 0 is the ordinary list, any other the VIP list. An index outside the list gives its
    /// first sprite, and an empty list none.
    std::string GetAvatarClan(int index, int type) const;

    /// Puts records with the same `a` in descending order of `timeSpan`, in the places they hold.
    static void HandhleTopUser(std::vector<User>& leaderboard);
    /// Nothing, rather than an empty list, when no friend is at that level.
    static std::optional<std::vector<User>> GetFriendByLevel(int level);
};
