#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "engine/ui/widget.h"
#include "pvp/lobby/ui_multiplayer.h"
#include "pvp/protocol/pvp_player_data.h"
#include "pvp/pvp_keys.h"
#include "pvp/ranks/pvp_player_profile.h"
#include "support/game_test.h"

namespace {

using PvPLobbyTest = GameTest;

TEST_F(PvPLobbyTest, TheHourlyCheckCountsOnlyForASignedInPlayerAndOnceAnHour) {
    GAMESTATE::user_id.clear();
    SceneObject::Create("lobby").Add<MultiChoseLevel>();
    Step(2);
    EXPECT_FALSE(PvPKeys::LAST_USER_SYNC.Exists());

    GAMESTATE::user_id = "signed-in";
    SceneObject::Create("lobby").Add<MultiChoseLevel>();
    Step(2);
    EXPECT_TRUE(PvPKeys::LAST_USER_SYNC.Exists());
    EXPECT_FALSE(MultiChoseLevel::IsSendTimePassed());
    PvPKeys::LAST_USER_SYNC.Set(Clock::Now().AddHours(-2));
    EXPECT_TRUE(MultiChoseLevel::IsSendTimePassed());
    EXPECT_FALSE(MultiChoseLevel::IsSendTimePassed());
    GAMESTATE::user_id.clear();
}

}  // namespace

namespace {

// A peer chooses his name: one longer than a player may choose, or too wide for the card even at
// the smallest size, is cut with an ellipsis, and one that fits is left whole.
TEST_F(PvPLobbyTest, ANameTooLongForTheRoomCardEndsInAnEllipsis) {
    Run("set firstTutorialPass 1\nset Level 20\nstart\nopen FindMatchMulti\nuntil scene "
        "FindMatchMulti\nwait 0.5");
    PvPPlayerProfile* card = Scenes::FindFirst<PvPPlayerProfile>();
    ASSERT_TRUE(card && card->nickname);
    Text& name = *card->nickname;
    const float room = Widget::Of(name.Object()).Size().x;
    // A start, and how often the last letter is repeated after it.
    const struct {
        std::string_view start;
        int repeats;
    } names[] = {{"Ann", 0}, {"Bartholomew Quill", 0}, {"W", 300}, {"Ünïçødé M", 90}};
    for (const auto& [start, repeats] : names) {
        const std::string given = std::string(start) + std::string(repeats, start.back());
        PvPPlayerData data;
        data.name = given;
        card->SetData(data);
        const std::string& shown = name.GetText();
        EXPECT_LE(name.PreferredSize().x * name.minSize / name.size, room + 0.5f) << given;
        EXPECT_EQ(shown == given, Utf8::Length(given) <= 16) << given;
        if (shown != given) {
            EXPECT_TRUE(shown.ends_with("\u2026")) << given;
            EXPECT_EQ(given.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << given;
        }
    }
    card->SetData(PvPPlayerData{.name = "Ann"});
    EXPECT_EQ(name.GetText(), "Ann");
}

// A card shows the flag of a known country, and none, rather than a question mark, for a player
// whose country is not known or a seat that is still empty.
TEST_F(PvPLobbyTest, AnUnknownCountryShowsNoFlagOnTheCard) {
    Run("set firstTutorialPass 1\nset Level 20\nstart\nopen FindMatchMulti\nuntil scene "
        "FindMatchMulti\nwait 0.5");
    PvPPlayerProfile* card = Scenes::FindFirst<PvPPlayerProfile>();
    ASSERT_TRUE(card && card->flagCountry);
    const SceneObject& flag = card->flagCountry->Object();
    for (const char* country : {"unknown", "", "xx"}) {
        card->SetData(PvPPlayerData{.name = "Ann", .countryCode = country});
        EXPECT_FALSE(flag.IsActiveSelf()) << country;
    }
    card->SetData(PvPPlayerData{.name = "Ann", .countryCode = "de"});
    EXPECT_TRUE(flag.IsActiveSelf());
    card->ClearData();
    EXPECT_FALSE(flag.IsActiveSelf());
}

}  // namespace
