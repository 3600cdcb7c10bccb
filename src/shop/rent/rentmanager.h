// Lends the player a ship for an hour or a day, and takes it back when the time is up. It also
// holds the two crystal offers that a configuration feed may hand it. It lives for the whole run.
#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

/// A rent offer. The field names are the keys of its stored JSON.
struct Mini_RentPack {
    /// Picks the popup's name and picture, from 1.
    int _id = 0;
    /// The ship's number.
    int index = 0;
    /// The ship's ownership key.
    std::string _reference;
    /// Crystals for an hour and for a day.
    int _price1 = 0;
    int _price2 = 0;
};

/// An offer to the owners of one ship.
struct LiveOps {
    /// Picks the popup's name and picture, from 1.
    int id = 0;
    /// The key that buying it sets.
    std::string reference;
    /// The ownership key of the ship.
    std::string referenceShip;
    /// In crystals.
    int price = 0;
};

class Rentmanager : public Component {
public:
    static inline Ref<Rentmanager> instance;
    /// A rent is running.
    static inline bool _is_count_time = false;
    static inline TimeSpan _time_remaing;

    /// The offer that waits, or the one that is rented.
    Mini_RentPack _current_minirent;
    LiveOps currentLiveOps;

    /// Ignores an offer of an owned ship, and any offer while a rent runs.
    void Handle_MiniRentPack(const Mini_RentPack& minirentpack);
    void HandleLiveOps(const LiveOps& liveops);
    /// Rents the waiting offer for that many seconds.
    void Action_Rent(int TimeForRent);
    void Out_date();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CountDown();

    /// The end of the rent.
    DateTime _S_time_remaing;
};
