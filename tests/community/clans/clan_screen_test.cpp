#include <gmock/gmock.h>

#include "core/dialogs/ui_wating.h"
#include "support/clan_stand_in.h"
#include "support/game_test.h"

namespace {

using Shape = ClanStandIn::Shape;

class ClanScreenTest : public GameTest {
protected:
    /// On the clan screen, a member of the first clan that the server knows.
    void OpenAsMember() {
        standIn.Enlist("pilot00001", 1);
        Run(
            fmt::format("set firstTutorialPass 1\nset Level 45\nset currentID \"pilot00001\"\n"
                        "set Gold 200000\nset TotalCrystal 50\nset FirstTimeOpenClan 1\n"
                        "clan-server {}\nstart\nopen LoadingClan\nuntil scene ClanHome\n"
                        "until text \"Iron Comets\" 5\nwait 0.5",
                        standIn.Host()));
    }

    /// Donates from the open donate popup, and answers what the dialog said once the waiting
    /// popup had gone.
    std::string DonateAnswer() {
        Run("tap btnDonateClan\nuntil popup DialogConfirm 12\nwait 0.5");
        EXPECT_EQ(UIWating::Existing(), nullptr);
        const std::string texts = Run("texts");
        Run("tap OK\nwait 0.5");
        return texts;
    }

    ClanStandIn standIn;
};

TEST_F(ClanScreenTest, EveryWayADonationFailsClosesTheWaitAndCostsNothing) {
    OpenAsMember();
    Run("tap btnDonate\nwait 0.5");
    // A refusal without words keeps the donate popup for another try; an empty reply closes it
    // and stops the donate button, as a refusal in words does.
    const struct {
        Shape shape;
        const char* said;
    } failures[] = {
        {Shape::Status, "ERROR"},
        {Shape::ServerError, "ERROR"},
        {Shape::Garbage, "Error"},
        {Shape::EmptyBody, "Error"},
    };
    for (const auto& failure : failures) {
        standIn.Answer(failure.shape, 1);
        EXPECT_THAT(DonateAnswer(), testing::HasSubstr(failure.said)) << failure.said;
        EXPECT_EQ(Run("get Gold"), "200000") << failure.said;
        EXPECT_EQ(Run("get TotalCrystal"), "50") << failure.said;
    }
    Run("expect no popup DialogConfirm\nexpect text \"Iron Comets\"");
    EXPECT_EQ(standIn.Member("pilot00001").point, ClanStandIn::WELCOME_POINTS);
}

TEST_F(ClanScreenTest, AServerThatCannotBeReachedIsReportedAndCostsNothing) {
    OpenAsMember();
    Run("clan-server http://127.0.0.1:1\ntap btnDonate\nwait 0.5");
    EXPECT_THAT(DonateAnswer(), testing::HasSubstr("Couldn't connect to server"));
    EXPECT_EQ(Run("get Gold"), "200000");
    // A member cannot ask to join another clan.
    Run(fmt::format("clan-server {}", standIn.Host()));
    Run("tap btnMainClans\nuntil text \"Nebula Wolves\" 5\ntap joinOrLeaveClan1\nwait 0.5");
    Run("until text \"You need to leave your current Clan\" 5\ntap OK\nwait 0.5");
}

TEST_F(ClanScreenTest, AJoinIsPaidOnlyWhenTheServerTakesIt) {
    Run(fmt::format(
        "set firstTutorialPass 1\nset Level 45\nset currentID \"pilot00002\"\n"
        "set Gold 15000\nset FirstTimeOpenClan 1\nclan-server {}\nstart\n"
        "open LoadingClan\nuntil scene ClanHome\nuntil text \"You are not in a clan yet\" 5\n"
        "wait 0.5\ntap btnMainClans\nuntil text \"Star Forge\" 5",
        standIn.Host()));
    // Star Forge asks 20,000: the shop is offered and the row hides all the same.
    Run("tap joinOrLeaveClan2\nuntil popup DialogConfirm 5\nwait 0.5\ntap No\nwait 0.5");
    EXPECT_EQ(Run("get Gold"), "15000");
    // A refusal that names its reason shows the reason's name.
    standIn.Answer(Shape::Status, 1006);
    Run("tap joinOrLeaveClan0\nuntil text CLAN_IS_FULL 12\nwait 0.5\ntap OK\nwait 0.5");
    EXPECT_EQ(Run("get Gold"), "15000");
    standIn.Answer(Shape::Normal);
    Run("tap btnMainMyclan\ntap btnMainClans\nuntil text \"Iron Comets\" 5\n"
        "tap joinOrLeaveClan0\nuntil text \"Succesfully Sent\" 12\nwait 0.5\ntap OK\nwait 0.5");
    EXPECT_EQ(Run("get Gold"), "5000");
    Run("tap btnMainMyclan\nuntil text \"Vanta\" 5");
    EXPECT_EQ(standIn.Member("pilot00002").clanId, 4568);
}

// On the first visit the help holds the back key for a while; a clan joined meanwhile takes the
// help off the screen, and the key with it.
TEST_F(ClanScreenTest, AfterAJoinDuringTheFirstHelpTheBackKeyLeaves) {
    Run(fmt::format(
        "set firstTutorialPass 1\nset Level 45\nset currentID \"pilot00006\"\n"
        "set Gold 15000\nclan-server {}\nstart\nopen LoadingClan\nuntil scene ClanHome\n"
        "until text \"You are not in a clan yet\" 5\nwait 0.5\nback\nwait 0.5\nexpect scene "
        "ClanHome\ntap btnMainClans\nuntil text \"Iron Comets\" 5\ntap joinOrLeaveClan0\n"
        "until text \"Succesfully Sent\" 12\nwait 0.5\ntap OK\nwait 0.5\ntap btnMainMyclan\n"
        "until text \"Vanta\" 5\nback\nuntil scene Home 3",
        standIn.Host()));
}

// The first tier is paid by the answer to its claim, once; counts asked for only to show the
// tiers pay nothing.
TEST_F(ClanScreenTest, APointRewardIsPaidOnceForTheClaimThatEarnedIt) {
    OpenAsMember();
    Run("tap btnPointReward\nwait 1.5");
    EXPECT_EQ(Run("get Gold"), "200000");
    Run("tap btnReceive1\nwait 2\nexpect no popup UIWating");
    EXPECT_EQ(Run("get Gold"), "201000");
    // 1,500 points do not reach the second tier, whose claim the server would refuse.
    const std::size_t sent = standIn.Bodies().size();
    Run("expect no button btnReceive2\nwait 0.5\nexpect no popup UIWating");
    EXPECT_EQ(standIn.Bodies().size(), sent);
    Run("back\nwait 0.5\ntap btnPointReward\nwait 1.5\nback\nwait 0.5");
    EXPECT_EQ(Run("get Gold"), "201000");
}

TEST_F(ClanScreenTest, ANewCrestIsPaidWhenTheServerTakesTheEditAndNotAgain) {
    Run(
        fmt::format("set firstTutorialPass 1\nset Level 45\nset currentID \"pilot00003\"\n"
                    "set NameUser \"Ann\"\nset Gold 100000\nset TotalCrystal 20\n"
                    "set FirstTimeOpenClan 1\nclan-server {}\nstart\nopen LoadingClan\n"
                    "until scene ClanHome\nuntil text \"You are not in a clan yet\" 5\nwait 0.5\n"
                    "tap btnCreate\nwait 0.5\ntap nameInput\ntype \"Dawn Patrol\"\ntap btnFound\n"
                    "until text \"Dawn Patrol\" 12\nwait 0.5",
                    standIn.Host()));
    EXPECT_EQ(Run("get Gold"), "50000");
    EXPECT_EQ(Run("get TotalCrystal"), "15");
    const auto editWithCrest = [this](int crest) {
        Run(
            fmt::format("tap btnEditClan\nwait 0.5\ntap btnAvatar\nwait 0.5\ntap crest{}\n"
                        "tap btnSelect\nwait 0.5\ntap btnEdit",
                        crest));
    };
    standIn.Answer(Shape::Status, 102);
    editWithCrest(7);
    Run("until text FORBIDDEN_ACCESS 12\nwait 0.5\ntap OK\nwait 0.5\nback\nwait 0.5");
    EXPECT_EQ(Run("get Gold"), "50000");
    standIn.Answer(Shape::Normal);
    editWithCrest(7);
    Run("wait 1.5\nexpect no popup UIWating");
    EXPECT_EQ(Run("get Gold"), "40000");
    EXPECT_EQ(Run("get ClanAvatar"), "7");
    // The crest is now the clan's, so saving it again costs nothing.
    Run("tap btnEditClan\nwait 0.5\ntap btnEdit\nwait 1.5");
    EXPECT_EQ(Run("get Gold"), "40000");
}

TEST_F(ClanScreenTest, ALeaderWithMembersMustHandOverBeforeLeaving) {
    Run(
        fmt::format("set firstTutorialPass 1\nset Level 45\nset currentID \"pilot00004\"\n"
                    "set Gold 100000\nset TotalCrystal 20\nset FirstTimeOpenClan 1\n"
                    "clan-server {}\nstart\nopen LoadingClan\nuntil scene ClanHome\n"
                    "until text \"You are not in a clan yet\" 5\nwait 0.5\ntap btnCreate\n"
                    "wait 0.5\ntap nameInput\ntype \"Night Watch\"\ntap btnFound\n"
                    "until text \"Night Watch\" 12\nwait 0.5",
                    standIn.Host()));
    const std::size_t sent = standIn.Bodies().size();
    standIn.Enlist("pilot00005", 3);
    Run("open LoadingClan\nuntil scene ClanHome\nuntil text \"2/20\" 12\nwait 0.5");
    Run("tap btnLeaveClan\nuntil text \"You need to transfer the leadership\" 5\nwait 0.5\ntap OK");
    EXPECT_EQ(standIn.Bodies().size(), sent + 2);
    EXPECT_EQ(standIn.Member("pilot00004").clanId, standIn.Member("pilot00005").clanId);
}

}  // namespace

namespace {

// The server names a player only by the id that the name popup hands out, so a pilot without
// one names himself on the way in and no request ever goes without an id.
TEST_F(ClanScreenTest, APilotWithoutAnIdIsAskedForANameBeforeTheClanScreen) {
    Run(
        fmt::format("set firstTutorialPass 1\nset Level 45\nclan-server {}\nstart\nwait 1\n"
                    "tap btnClan\nwait 1\nexpect scene Home\nexpect popup UIInputName",
                    standIn.Host()));
    Run("tap inputName\ntype \"Ann Lee\"\ntap btnOk\nuntil scene ClanHome\n"
        "until text \"You are not in a clan yet\" 5");
    EXPECT_NE(Run("get currentID"), "(absent)");
}

// A profile that kept its name but never got an id goes straight in, and gets one on the way.
TEST_F(ClanScreenTest, APilotWithANameButNoIdGetsAnIdOnTheWayIn) {
    Run(
        fmt::format("set firstTutorialPass 1\nset Level 45\nset NameUser \"Old Timer\"\n"
                    "clan-server {}\nstart\nwait 1\ntap btnClan\nuntil scene ClanHome\n"
                    "until text \"You are not in a clan yet\" 5\nexpect no popup UIInputName",
                    standIn.Host()));
    std::string id = Run("get currentID");
    std::erase_if(id, [](char c) { return c == '"' || c == '\n'; });
    EXPECT_NE(id, "(absent)");
    ASSERT_FALSE(id.empty());
    // Every request that the screen sent named the player.
    ASSERT_FALSE(standIn.Bodies().empty());
    EXPECT_THAT(standIn.Bodies(), testing::Each(testing::HasSubstr(id)));
}

}  // namespace
