/*
 * Takes a rent from waiting offer to rented ship and back. A handler keeps an offer and raises its
 * flag in `GAMESTATE`, `Action_Rent` turns the kept rent offer into a running rent, and `OnFrame`
 * counts down until `Out_date` takes the ship back. The state, the end and the offer are also
 * stored, so `OnFirstFrame` can resume a rent after a restart.
 */
#include "shop/rent/rentmanager.h"

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/state/game_state.h"
#include "core/time/time_from_to_google.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "home/hangar/icon_pick_upgrade.h"

namespace {

constexpr StoredInt RENT_STATE{"IS_RENT"};
constexpr StoredDate RENT_END{"TimeForRent"};
constexpr StoredText RENTED_OFFER{"INFOR_RENT_PACK"};

constexpr int NOT_RENTING = 0;
// Only this value resumes a rent at start or blocks a new offer.
constexpr int RENTING = 2;
constexpr int RENTED_LIMIT = 3;
constexpr int RENTED_POWER = 7;

std::string ToText(const Mini_RentPack& offer) {
    const Json record{{"_id", offer._id},
                      {"index", offer.index},
                      {"_reference", offer._reference},
                      {"_price1", offer._price1},
                      {"_price2", offer._price2}};
    return record.dump();
}

/// A damaged record gives an empty offer, whose expiry takes nothing away.
Mini_RentPack FromText(const std::string& text) {
    try {
        const Json record = Json::parse(text);
        return {record.value("_id", 0), record.value("index", 0), record.value("_reference", ""),
                record.value("_price1", 0), record.value("_price2", 0)};
    } catch (const Json::exception& error) {
        Log::Warn("The stored rent cannot be read: {}", error.what());
        return {};
    }
}

void SetShip(const Mini_RentPack& offer, bool owned, int limit, int power) {
    // Without an ownership key there is no ship to name, so neither the flag nor the two `Hangar`
    // values are touched.
    if (!offer._reference.empty()) {
        StoredFlag(offer._reference).Set(owned);
        Hangar::LIMIT[offer.index].Set(limit);
        Hangar::POWER[offer.index].Set(power);
    }
}

}  // namespace

void Rentmanager::OnCreate() {
    instance = this;
    Object().KeepAcrossScenes();
}

void Rentmanager::OnFirstFrame() {
    if (RENT_STATE.Get() == RENTING) {
        // With no stored end the rent ends now, so it runs out as soon as the clock moves on.
        _S_time_remaing = RENT_END.GetOr(TimeFromToGoogle::Instance().Now());
        _current_minirent = FromText(RENTED_OFFER.Get());
        _is_count_time = true;
    }
}

void Rentmanager::OnFrame() {
    if (!_is_count_time) {
        return;
    }
    CountDown();
    // At exactly zero the rent still runs; it ends on the first frame past the end.
    if (_time_remaing < TimeSpan{}) {
        Out_date();
    }
}

void Rentmanager::CountDown() {
    _time_remaing = _S_time_remaing - TimeFromToGoogle::Instance().Now();
}

void Rentmanager::Handle_MiniRentPack(const Mini_RentPack& minirentpack) {
    if (RENT_STATE.Get() == RENTING || minirentpack._reference.empty() ||
        StoredFlag(minirentpack._reference).Get()) {
        return;
    }
    // The waiting and the rented offer share this field, so replacing it during a rent would make
    // `Out_date` take back the wrong ship.
    _current_minirent = minirentpack;
    GAMESTATE::has_rentpack = 1;
}

void Rentmanager::HandleLiveOps(const LiveOps& liveops) {
    if (StoredFlag(liveops.referenceShip).Get() && !StoredFlag(liveops.reference).Get()) {
        currentLiveOps = liveops;
        GAMESTATE::hasLiveOps = 1;
    }
}

void Rentmanager::Action_Rent(int TimeForRent) {
    // For example, 3600 seconds from 10:00 gives an end of 11:00.
    _S_time_remaing = TimeFromToGoogle::Instance().Now().AddSeconds(TimeForRent);
    CountDown();
    RENT_END.Set(_S_time_remaing);
    RENTED_OFFER.Set(ToText(_current_minirent));
    // Set after the end and the offer, which `OnFirstFrame` reads only if it finds this state.
    RENT_STATE.Set(RENTING);
    SetShip(_current_minirent, true, RENTED_LIMIT, RENTED_POWER);
    _is_count_time = true;
    GAMESTATE::has_rentpack = 0;
}

void Rentmanager::Out_date() {
    // Must come before the offer is cleared below, since the offer says which ship to take back.
    SetShip(_current_minirent, false, 0, 0);
    _is_count_time = false;
    RENT_STATE.Set(NOT_RENTING);
    _current_minirent = {};
    const IconPickUpgrade* hangar =
        ItemManager::isInUpgrade ? IconPickUpgrade::Existing() : nullptr;
    if (hangar && hangar->uiRentGun) {
        hangar->uiRentGun->SetActive(false);
    }
}
