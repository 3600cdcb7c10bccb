/*
 * Checks how a ranking row is dressed for a place, and what a clone of it takes along. One row is
 * given several places in turn, so each call also has to undo what the place before it set.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pvp/ranking/base_rank_item.h"
#include "social/players/user_base.h"
#include "social/tournaments/tour_records.h"
#include "support/engine_test.h"

namespace {

using PvPRankRowTest = EngineTest;

TEST_F(PvPRankRowTest, ARankRowIsDressedForItsPlace) {
    SceneObject& board = SceneObject::Create("board");
    SceneObject& line = board.AddChild("row");
    auto& row = line.Add<BaseRankItem>();
    row.background = line.AddChild("card").Add<Image>();
    row.backgroundList = {line.AddChild("edge").Add<Image>()};
    row.topIcon = line.AddChild("icon").Add<Image>();
    row.rank = line.AddChild("rank").Add<Text>();
    // The first three sprites belong to places 1 to 3, and the fourth serves the other places,
    // here 4, 250 and 0.
    row.backgrounds = {Sprite("card1"), Sprite("card2"), Sprite("card3"), Sprite("card")};
    row.topIcons = {Sprite("top1"), Sprite("top2"), Sprite("top3"), Sprite("top")};
    const struct {
        int place;
        std::string_view card, icon;
        // Place 0 gets the plain card like place 250, but no number. Coming right after 250, it
        // also shows that a visible number is hidden again.
        bool numbered;
    } cases[] = {{1, "card1", "top1", false}, {2, "card2", "top2", false},
                 {3, "card3", "top3", false}, {4, "card", "top", true},
                 {250, "card", "top", true},  {0, "card", "top", false}};
    for (const auto& expected : cases) {
        row.SetData(UserBase(), RewardInfo(), expected.place);
        EXPECT_EQ(row.background->sprite, Sprite(expected.card)) << expected.place;
        EXPECT_EQ(row.backgroundList[0]->sprite, Sprite(expected.card)) << expected.place;
        EXPECT_EQ(row.topIcon->sprite, Sprite(expected.icon)) << expected.place;
        EXPECT_EQ(row.rank->Object().IsActiveSelf(), expected.numbered) << expected.place;
    }
    // The text is written even while its object is hidden.
    EXPECT_EQ(row.rank->GetText(), "0");
    // The clone hangs beside the original under the same board, and its topIcon is empty although
    // the original's is set.
    BaseRankItem& copy = row.Clone("row2");
    EXPECT_EQ(copy.Object().name, "row2");
    EXPECT_EQ(copy.Object().Parent(), &board);
    EXPECT_FALSE(copy.topIcon);
}

}  // namespace
