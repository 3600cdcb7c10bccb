// Follows the cycle of tournaments and reports the player's runs to it.
// TODO(tournaments): the cycle. Until then none ever runs, and no signal is raised.
#pragma once

#include <string>
#include <string_view>

#include "core/singletons/singleton.h"

enum class EventFireState { StartTournament, StartReward, EndTournament };

class TournamentHandler final : public TSingleton<TournamentHandler> {
public:
    Signal<EventFireState> OnTournamentEvent;
    /// Each carries the time left, as a text.
    Signal<std::string> onStartTimeTickEvent;
    Signal<std::string> onRewardTimeTickEvent;
    Signal<std::string> onEndTimeTickEvent;
    bool checkUpdate = false;

    /// The entry fee, which is also the price of a revive.
    int RequireGoldOrCrystal() const;
    /// `time` is "mm:ss". The callback is for a result that the service has accepted.
    void SendUserMatchInfo(int wave, std::string_view time, Action callback = {});
    void UpdateOnlyTournamentDetail();
};
