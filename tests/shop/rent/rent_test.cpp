/*
 * Rents and sells offers by tapping their popups, moves the clock, and reads the profile keys to
 * see what the player keeps. The date command passes the end of the hour, and the short wait after
 * it gives the game time to notice.
 */
#include "core/state/game_state.h"
#include "shop/goods/goods.h"
#include "shop/rent/rentmanager.h"
#include "shop/shop_test.h"

namespace {

class RentTest : public ShopTest {
protected:
    void RentShip7ForAnHour() {
        StartOn("Card", "set TotalCrystal 50\nset SpaceShip4 1");
        Run("open UIRentGun\ntap btnRent1h\nwait 1\ntap YesButton\nwait 1");
        Run("expect TotalCrystal 45\nexpect SpaceShip7 1\nexpect PowerUpShip7 7");
    }
};

TEST_F(RentTest, TheRentedShipGoesBackEvenIfAnotherIsOfferedMeanwhile) {
    RentShip7ForAnHour();
    // The return has to go by the ship that was rented, 7, and not by the latest offer, 5.
    Rentmanager::instance->Handle_MiniRentPack({2, 5, "SpaceShip5", 5, 30});
    Run("date 2030-01-31T13:01:00\nwait 0.1");
    Run("expect SpaceShip7 0\nexpect PowerUpShip7 0\nexpect LimitPower7 0\nexpect IS_RENT 0");
}

TEST_F(RentTest, AShipBoughtDuringItsRentIsKept) {
    RentShip7ForAnHour();
    GrantShip(7);
    Run("date 2030-01-31T13:01:00\nwait 0.1\nexpect SpaceShip7 1");
}

TEST_F(RentTest, ADamagedRecordEndsTheRentQuietly) {
    // The record breaks off inside its array, so it cannot be parsed.
    StartOn("Card", "set IS_RENT 2\nset INFOR_RENT_PACK \"[1,\"");
    Run("expect IS_RENT 0");
}

TEST_F(RentTest, ALiveOfferNeedsItsShipAndIsSoldOnce) {
    StartOn("Card", "set TotalCrystal 50");
    const LiveOps offer{2, "Skin51", "SpaceShip5", 40};
    Rentmanager::instance->HandleLiveOps(offer);
    EXPECT_FALSE(GAMESTATE::hasLiveOps);
    Run("set SpaceShip5 1");
    Rentmanager::instance->HandleLiveOps(offer);
    EXPECT_TRUE(GAMESTATE::hasLiveOps);
    Run("open UILiveOps\ntap btnBuy\nwait 1\ntap YesButton\nwait 1");
    Run("expect Skin51 1\nexpect TotalCrystal 10");
    // The skin is owned by now, so the same offer no longer goes live.
    Rentmanager::instance->HandleLiveOps(offer);
    EXPECT_FALSE(GAMESTATE::hasLiveOps);
}

}  // namespace
