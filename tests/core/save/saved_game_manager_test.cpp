#include "core/save/saved_game_manager.h"

#include <gtest/gtest.h>

#include "core/save/encrypt_manager.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/store/store.h"
#include "support/game_test.h"

namespace {

class FakeCloud final : public SavedGameManager {
public:
    std::vector<SyncType> sent;
    bool sendsSucceed = true;
    SysnDataResult answer;

protected:
    void SendData(const SyncData&, SyncType type, std::function<void(bool)> callback) override {
        // Noted before the callback runs, so failed sends are listed too.
        sent.push_back(type);
        callback(sendsSucceed);
    }
    // Holds the answer back instead of giving it, so a test can look at the state while the sync
    // is still running.
    void LoadRemoteData(SyncType, SysnDataResult result, float) override { answer = result; }
};

class SavedGameTest : public GameTest {
protected:
    FakeCloud& cloud = SceneObject::Create("cloud").Add<FakeCloud>();
    int refusals = 0;
    RestoreChoice offer;
    // Overwrites the offer on every call, so a refusal without a choice also clears an older
    // offer.
    SysnFacebookDataEvent screen = [this](const SyncData*, bool success, RestoreChoice choice) {
        refusals += success ? 0 : 1;
        offer = choice;
    };

    SavedGameTest() {
        Device::SetReachable(true);
        Store::SetInt("Gold", 5);
    }

    void AnswerWith(std::string deviceId, int restores) {
        SyncData record;
        record.deviceId = deviceId;
        record.gold = 900;
        record.syncCounter = record.reinstallSyncCounter = restores;
        // The record ends with this call, while the tests accept the offer afterwards, so the
        // offer can't rely on this pointer.
        cloud.answer(&record, false);
    }

    // Reads a missing key as -1, which tells it apart from a stored 0.
    static int Stored(std::string_view key) { return Store::GetInt(key, -1); }
};

TEST_F(SavedGameTest, TheReinstallCheckIsRepeatedUntilItIsAnsweredWithoutError) {
    Device::SetReachable(false);
    cloud.SyncOnReinstall(screen);
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(cloud.IsFirstOpen());

    Device::SetReachable(true);
    cloud.SyncOnReinstall(screen);
    EXPECT_TRUE(cloud.isSyncing());
    // An error counts as a refusal but not as an answer, so the check may run again.
    cloud.answer(nullptr, true);
    EXPECT_EQ(refusals, 2);

    cloud.SyncOnReinstall(screen);
    // A record with 1000 restores is refused without an error, which settles the check. The next
    // request is refused without starting a sync: 2 + 1 + 1 = 4.
    AnswerWith("phone", 1000);
    cloud.SyncOnReinstall(screen);
    EXPECT_EQ(refusals, 4);
    EXPECT_FALSE(cloud.isSyncing());
}

TEST_F(SavedGameTest, OnlyAnAcceptedOfferChangesTheProfile) {
    for (const bool accepted : {false, true}) {
        // Makes the second pass a first open again, since the first pass has settled the check.
        Store::Delete("firstOpen");
        cloud.SyncOnReinstall(screen);
        AnswerWith("phone", 999);
        EXPECT_EQ(Stored("sysnSuccess"), 1);
        ASSERT_TRUE(offer);
        offer(accepted);
        EXPECT_EQ(Stored("Gold"), accepted ? 900 : 5);
        // Accepting adds one to the record's counter, 999 + 1 = 1000; declining writes nothing.
        EXPECT_EQ(Stored("reinstallSyncCounter"), accepted ? 1000 : -1);
    }
}

TEST_F(SavedGameTest, ASocialRecordIsOfferedOnlyFromAnotherDeviceAndThreeTimes) {
    struct Case {
        std::string device;
        int restores;
        bool offered;
        bool linked;
    };
    // Three restores are the limit and leave the account unlinked. A record from this very device
    // needs no offer but links the account.
    for (const Case& each : {Case{"tablet", 3, false, false}, Case{Device::Id(), 0, false, true},
                             Case{"tablet", 2, true, true}}) {
        Store::DeleteAll();
        cloud.SysnOnFacebookLogin("account", screen);
        AnswerWith(each.device, each.restores);
        ASSERT_EQ(offer != nullptr, each.offered);
        if (offer) {
            offer(true);
        }
        EXPECT_EQ(cloud.IsSyncedFromFBSuccess(), each.linked);
        EXPECT_TRUE(cloud.IsDidSyncFromFB());
    }
    // The accepted record came with 2 restores and is stored with 3, the count refused in the
    // first case. The accepted case has to run last, because each pass empties the store.
    EXPECT_EQ(Stored("syncCounter"), 3);
}

TEST_F(SavedGameTest, NothingIsSentBeforeTheChecksUnlessForced) {
    cloud.SendSyncData("account", false);
    EXPECT_TRUE(cloud.sent.empty());

    // Without an account, just the device record goes out. With one, the social record goes first
    // and the device record follows, which makes three sends.
    cloud.SendSyncData("", true);
    cloud.sendsSucceed = false;
    cloud.SendSyncData("account", true);
    EXPECT_EQ(cloud.sent,
              (std::vector{SyncType::IoSDeviceId, SyncType::FacebookId, SyncType::IoSDeviceId}));
    // The time of a send is kept on success alone: the first device send worked, the social one
    // failed.
    EXPECT_TRUE(Store::Has("lastSyncTimeIoSDeviceIdsYear"));
    EXPECT_FALSE(Store::Has("lastSyncTimeFacebookIdsYear"));
}

TEST_F(SavedGameTest, TheCipherReturnsWhatItWasGiven) {
    Config::Set("save.cipherKey", "abc");
    // "A" scrambles to a blank, and "abc" to three zeros.
    for (const char* text : {"", "A", "AB", "abc", "Tiếng Việt 日本語 🚀!"}) {
        EXPECT_EQ(EncryptManager::decode(EncryptManager::encode(text).value()), text);
    }
    // Each character is combined by XOR with the key: 0x41 ^ 0x61 and 0x42 ^ 0x62 both give 0x20,
    // and two such bytes are ICA= in base64.
    EXPECT_EQ(EncryptManager::encode("AB"), "ICA=");
    EXPECT_EQ(EncryptManager::decode("not base64!!"), std::nullopt);

    Config::Set("save.cipherKey", "");
    EXPECT_EQ(EncryptManager::encode("text"), std::nullopt);
}

}  // namespace
