// Lends the player a ship for an hour or a day, and takes it back when the time is up. It lives
// for the whole run.
#pragma once

#include <string>

#include "engine/platform/time_span.h"
#include "engine/scene/component.h"

/// A rent offer. The field names are the keys of its stored JSON.
struct Mini_RentPack {
    int _id = 0;
    /// The ship's number.
    int index = 0;
    /// The ship's ownership key.
    std::string _reference;
    /// Crystals for an hour and for a day.
    int _price1 = 0;
    int _price2 = 0;
};

class Rentmanager : public Component {
public:
    static inline Ref<Rentmanager> instance;
    /// A rent is running.
    static inline bool _is_count_time = false;
    static inline TimeSpan _time_remaing;

    Mini_RentPack _current_minirent;
};
