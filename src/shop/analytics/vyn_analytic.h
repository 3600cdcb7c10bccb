// A log of named screen and button events for an analytics service. No service is connected, so
// nothing is sent.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// The instance is either placed in a scene, where OnCreate records it, or built by Instance when
// none is recorded. Both ways end in mInstance, so callers should go through Instance and not add
// a component of their own.
class VynAnalytic : public Component {
public:
    // C++ gives an enumerator no text at run time, so sending these names would need a table from
    // value to string.
    enum class GameEvent {
        inapp_buy_remove_ads_click,
        inapp_buy_remove_ads_success,
        inapp_buy_remove_ads_failed,
        level_data_parse_error,
        facebook_click_login,
        facebook_login_success,
        facebook_login_failed,
        google_click_login,
        google_login_success,
        google_login_failed,
        home_scene,
        mode_scene,
        game_pvp_scene,
        game_single_scene,
        friend_scene,
        quickplay_scene,
        matchtime_single,
        matchtime_pvp,
        friend_scene_click_leave_room,
        friend_scene_wait_timeout,
        popup_newrank_click_view_leaderboard,
        popup_newrank_click_no,
        mode_scene_click_create_room,
        mode_scene_click_quickplay,
        mode_scene_click_join_room,
        mode_scene_click_back,
        home_scene_click_leaderboard,
        home_scene_click_remove_ads,
        home_scene_click_single,
        home_scene_click_pvp,
        single_newscore_click_replay,
        single_newscore_click_home,
        single_over_click_replay,
        single_over_click_home,
        single_over_click_saveme,
        pvp_win_click_replay,
        pvp_win_click_home,
        pvp_lose_click_replay,
        pvp_lose_click_home,
        pause_click_home,
        pause_click_resume,
        pause_click_replay,
    };

    std::string mAnalyticUserId;
    bool enableLog = false;

    /// Made on first use, and then kept across scenes.
    static VynAnalytic& Instance();
    static bool IsMobilePlatform();

    void Init(bool shouldLog) { enableLog = shouldLog; }
    void InitializeFirebase();
    void LogEvent(GameEvent name);
    void LogEvent(GameEvent name, std::string_view value);
    // An int or double argument converts to float and lands here. Whole numbers above 16777216 can
    // lose their last digits on the way.
    void LogEvent(GameEvent name, float value);

    void OnCreate() override;

private:
    // Being inline, the static member is defined in the header and still shared by all files that
    // include it.
    static inline Ref<VynAnalytic> mInstance;
};
