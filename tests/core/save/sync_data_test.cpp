/*
 * Checks that copying a profile into a record and back loses, mixes up or renames nothing, for the
 * cloud record and for the older snapshot. The full tests fill the store, give every key its own
 * value, take the copy, empty the store and write the copy back. The others look at single keys
 * whose spelling or slot breaks the pattern, and at records that are short or nearly fresh.
 */
#include "core/save/sync_data.h"

#include <gtest/gtest.h>

#include <map>

#include "core/inventory/item_manager.h"
#include "core/save/gamstate.h"
#include "engine/platform/json.h"
#include "engine/store/store.h"
#include "rewards/achievements/achiverment_manager.h"
#include "support/game_test.h"

namespace {

using ProfileCopyTest = GameTest;

std::map<std::string, std::string> WholeProfile() {
    std::map<std::string, std::string> profile;
    for (const std::string& key : Store::Keys()) {
        // For a number key the string read falls back to the number as text, so both kinds can be
        // compared in one map.
        profile[key] = Store::GetString(key, std::to_string(Store::GetInt(key, 0)));
    }
    return profile;
}

// With a value of its own under each key, two fields that were mixed up cannot go unnoticed.
void MakeEveryValueDistinct() {
    int next = 1000;
    for (const std::string& key : Store::Keys()) {
        if (Store::TypeOf(key) == Store::Type::Int) {
            Store::SetInt(key, ++next);
        } else {
            Store::SetString(key, std::to_string(++next));
        }
    }
}

TEST_F(ProfileCopyTest, TheCloudRecordCarriesEveryValueToANewDevice) {
    // Writes a fresh record back once, so that every key it covers exists; the next step changes
    // only keys that are present.
    SyncDataUtil::SetAllPlayerPrefData(SyncDataUtil::GetAllPlayerPrefData());
    MakeEveryValueDistinct();
    const auto before = WholeProfile();
    const SyncData record = SyncDataUtil::GetAllPlayerPrefData();

    Store::DeleteAll();
    SyncDataUtil::SetAllPlayerPrefData(record);
    EXPECT_EQ(WholeProfile(), before);
    // A key dropped from both reading and writing would be absent from both maps and still compare
    // equal. The count catches that.
    EXPECT_EQ(before.size(), 1361u);
    EXPECT_EQ(AchivermentManager::levelPassCampaignMode, record.level - 1);
}

TEST_F(ProfileCopyTest, TheCloudRecordKeepsItsOddKeys) {
    Store::SetInt("ClaimChestBoss1000", 1);
    Store::SetInt("TimeSale ", 2);
    Store::SetInt("Skin92", 3);
    Store::SetInt("CrystalDrop21", 4);
    Store::SetInt("SpaceShipNew9", 5);
    SyncData record = SyncDataUtil::GetAllPlayerPrefData();
    // List slots count from 0: with two skins to a ship, Skin92 is 8 * 2 + 1 = 17, and
    // CrystalDrop21 follows the 140 drops of group 1 in slot 140. Slot 29 of the chests belongs to
    // the key ending in 1000.
    EXPECT_EQ((std::vector{record.claimChestBoss[29], record.timeSale, record.skills[17],
                           record.crystalDrops[140], record.ownedShips[8]}),
              (std::vector{1, 2, 3, 4, 5}));

    // Two fields share one key here, and the one written later wins: ticket over ticketMiniship,
    // and the list slot over crystalDrop14.
    record.ticketMiniship = "early";
    record.ticket = "late";
    record.crystalDrop14 = 1;
    record.crystalDrops[3] = 2;
    SyncDataUtil::SetAllPlayerPrefData(record);
    EXPECT_EQ(Store::GetString("TicketMiniship", ""), "late");
    EXPECT_EQ(Store::GetInt("CrystalDrop14", 0), 2);
    // These are the regular spellings; a restore must not create them beside the odd ones.
    for (const char* key : {"ClaimChestBoss29", "TimeSale", "StartPackNew5", "SpaceShip9"}) {
        EXPECT_FALSE(Store::Has(key)) << key;
    }
}

TEST_F(ProfileCopyTest, RestoringAnAlmostFreshProfileNeitherMutesItNorMixesUpItsWings) {
    ItemManager::SetSuperWing(3, 1);
    const SyncData record = SyncDataUtil::GetAllPlayerPrefData();
    // Set after the record was taken, so the restore has to switch wing 2 off again.
    ItemManager::SetSuperWing(2, 1);
    SyncDataUtil::SetAllPlayerPrefData(record);
    // The sound keys were missing when the record was taken; they must be restored as on, not as
    // 0.
    EXPECT_EQ(Store::GetInt("Music", 0), 1);
    EXPECT_EQ(Store::GetInt("Sound", 0), 1);
    EXPECT_EQ(Store::GetString("NameUser", ""), "NoName");
    EXPECT_EQ(ItemManager::GetSuperWing(2), 0);
    EXPECT_EQ(ItemManager::GetSuperWing(3), 1);
}

TEST_F(ProfileCopyTest, AShortRecordClearsDropsAndClaimsButLeavesTheRest) {
    // One entry per list, while the keys set below lie beyond it. Past the end of the record,
    // drops and achievement claims become 0, but chests and skins keep their 1.
    SyncData record;
    record.crystalDrops = record.listAchievementClaimed = record.claimChestBoss =
        record.skills = {7};
    for (const char* key : {"CrystalDrop12", "AchieveClaimed1", "ClaimChestBoss1", "Skin12"}) {
        Store::SetInt(key, 1);
    }
    SyncDataUtil::SetAllPlayerPrefData(record);
    const auto profile = WholeProfile();
    EXPECT_EQ(profile.at("Skin11"), "7");
    EXPECT_EQ(profile.at("CrystalDrop12") + profile.at("AchieveClaimed1"), "00");
    EXPECT_EQ(profile.at("ClaimChestBoss1") + profile.at("Skin12"), "11");
}

TEST_F(ProfileCopyTest, TheOlderSnapshotMakesTheRoundTripToo) {
    gamstate snapshot;
    // Here setdata writes the snapshot into the store and getdata reads the store into the
    // snapshot. This first call creates the keys.
    snapshot.setdata();
    MakeEveryValueDistinct();
    // Zero is a legitimate setting and must not come back as the default.
    Store::SetInt("Music", 0);
    const auto before = WholeProfile();
    snapshot.getdata();

    Store::DeleteAll();
    snapshot.setdata();
    EXPECT_EQ(WholeProfile(), before);
    EXPECT_EQ(before.size(), 258u);
    // The leading blank belongs to the key.
    EXPECT_TRUE(before.contains(" SavePower"));

    const Json json = Json::parse(snapshot.GetJson());
    EXPECT_EQ(json.size(), 259u);
    // The JSON name differs from the store key that supplies the value.
    EXPECT_EQ(json.at("SpaceShip9"), Store::GetInt("SpaceShipNew9", 0));
}

}  // namespace
