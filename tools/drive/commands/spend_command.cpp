// spend
#include "core/profile/hangar.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "home/hangar/ship_steps.h"

namespace {

bool TakeStep(const std::optional<ShipStep>& step, const StoredInt& level) {
    if (!step || !step->CanBeTaken()) {
        return false;
    }
    step->Pay(SpendGold::UpgradeSpaceship, SpendCrystal::UpdateSpaceShip);
    level.Set(level.Get() + 1);
    return true;
}

/// Buys one upgrade, for the earliest of the three free ships that can have one.
bool BuyAnUpgrade() {
    for (int ship = 1; ship < ShipStep::FIRST_LOCKED_SHIP; ++ship) {
        if (TakeStep(ShipStep::Limit(ship, ShipStep::LimitOf(ship)), Hangar::LIMIT[ship]) ||
            TakeStep(ShipStep::Power(ship, ShipStep::PowerOf(ship)), Hangar::POWER[ship])) {
            return true;
        }
    }
    return false;
}

}  // namespace

void AddSpendCommand(Driver& driver) {
    driver.Add("spend", "", [](const ScriptWords&) {
        while (BuyAnUpgrade()) {
        }
    });
}
