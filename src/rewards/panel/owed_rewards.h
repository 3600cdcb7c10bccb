// Prizes that have been won but not yet shown. The wallet is in view while a wheel turns, so a
// prize is paid only as it is revealed; until then it is kept in the profile, written in the same
// step as its price. Whatever a quit or a crash leaves there is paid on the next visit home.
#pragma once

#include <vector>

#include "core/profile/stored.h"
#include "engine/scene/component.h"
#include "rewards/panel/reward.h"

class OwedRewards {
public:
    static const OwedRewards WHEEL;
    static const OwedRewards CHEST;
    static const OwedRewards FREE_GOLD;
    /// Boosters and a start ship chosen for a battle that has not begun.
    static const OwedRewards LOADOUT;

    /// For counted goods only. Prizes that are still owed from before are paid first.
    void Owe(const std::vector<Reward>& prizes) const;
    /// Replaces what is owed, and pays nothing.
    void Write(const std::vector<Reward>& prizes) const;
    /// In the order in which they were owed.
    void PayNext() const;
    /// Answers what it paid.
    std::vector<Reward> PayAll() const;

private:
    constexpr OwedRewards(std::string_view name, RewardSource reportedAs)
        : key(name), source(reportedAs) {}

    std::vector<Reward> Read() const;

    StoredText key;
    RewardSource source;
};

/// Pays and shows the prizes whose reveal was cut short.
class OwedRewardsCollector final : public Component {
public:
    void OnFirstFrame() override;
};
