// The ranking screen.
#include <fmt/format.h>

#include "core/screens/menu_screen.h"
#include "core/screens/words.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/menu_scene.h"
#include "kit/kit.h"
#include "kit/ship_portrait.h"
#include "pvp/pvp_builders.h"
#include "pvp/ranking/ui_pvp_ranking.h"

namespace {

// The pictures are numbered from 1 but the list from 0, so `badge1` sits at index 0. The ranking
// screen indexes the list by band, (level - 1) / 3, and relies on this order from the lowest badge
// to the highest.
std::vector<Sprite> Badges() {
    std::vector<Sprite> badges;
    for (int badge = 1; badge <= 5; ++badge) {
        badges.emplace_back(fmt::format("pvp/badge{}", badge));
    }
    return badges;
}

// Returns the stars in the order they were added. `ShowStars` switches on the first so many of
// them, so index 0 has to be the first star of the row. All three start out lit, until the ranking
// component sets the count.
std::array<Ref<SceneObject>, 3> AddStarRow(SceneObject& parent, std::string_view name,
                                           const Spot& spot) {
    SceneObject& row = Kit::AddRow(parent, name, spot, 4);
    std::array<Ref<SceneObject>, 3> stars;
    for (int index = 0; index < 3; ++index) {
        stars[index] =
            Kit::AddPicture(row, fmt::format("star{}", index), Spot::Sized(36, 36), "ui/star_on")
                .Object();
    }
    return stars;
}

// Builds the player's card and hands each changing part to the ranking component. The badges, the
// portrait and the empty labels are only stand-by content: `OnFirstFrame` and `SetInfoOwnerRank`
// replace them with the player's own.
void AddOwnCard(SceneObject& screen, UIPVPRanking& ranking) {
    SceneObject& card = Kit::AddPanel(screen, "owner", Spot::Top(0, -MENU_HEADER_HEIGHT, 660, 380));
    ranking.imgCurrentRank =
        Kit::AddPicture(card, "imgCurrentRank", Spot::TopLeft(24, -24, 120, 132), "pvp/badge1");
    ranking.txtCurrentRank = Kit::AddLabel(card, "txtCurrentRank", Spot::TopLeft(160, -30, 300, 50),
                                           {}, Voice::Title, Anchor::LEFT);
    ranking.txtNameUser = Kit::AddLabel(card, "txtNameUser", Spot::TopLeft(160, -86, 270, 44), {},
                                        Voice::Value, Anchor::LEFT);
    SceneObject& face = Kit::AddBox(card, "face", Spot::TopRight(-110, -18, 116, 116));
    ranking.imgAvatarUser =
        Kit::AddPicture(face, "avatar", Spot::Fill({8, 8, 8, 8}), ShipArt::Portrait(1));
    Kit::AddPicture(face, "frame", Spot::Fill(), "pvp/frame1");
    ranking.btnShare =
        Kit::AddIconButton(card, "btnShare", Spot::TopRight(-18, -18, 80, 80), "icons/share");

    // The path runs from the badge on the left to the one on the right, with the bar between them.
    // Normally these are the present level and the next one; while a reward is owed they show the
    // step that earned it.
    SceneObject& path = Kit::AddBox(card, "path", Spot::Bottom(0, 30, 620, 200));
    ranking.imgBadgeUser =
        Kit::AddPicture(path, "imgBadgeUser", Spot::Left(0, 20, 96, 106), "pvp/badge1");
    ranking.listStarUser = AddStarRow(path, "listStarUser", Spot::BottomLeft(-6, 0, 110, 36));
    ranking.imgBadgeUserNext =
        Kit::AddPicture(path, "imgBadgeUserNext", Spot::Right(0, 20, 96, 106), "pvp/badge2");
    SceneObject& next = Kit::AddBox(path, "groupStarNext", Spot::BottomRight(6, 0, 110, 36));
    // The whole group is kept besides its three stars, because at the top rank there is no next
    // level and the group is hidden in one go.
    ranking.groupStarNext = next;
    ranking.listStarUserNext = AddStarRow(next, "listStarUserNext", Spot::Fill());
    ranking.progressBarPoint =
        Kit::AddBar(path, "progressBarPoint", Spot::Centre(0, 20, 360, 30), Theme::AMBER);
    ranking.txtPointUser =
        Kit::AddLabel(path, "txtPointUser", Spot::Centre(0, 66, 360, 40), {}, Voice::Value);

    SceneObject& reward =
        Kit::AddPanel(path, "rewardRank", Spot::Centre(0, -46, 360, 80), Surface::Inset);
    ranking.rewardRank = reward;
    ranking.imgRewardRank =
        Kit::AddPicture(reward, "imgRewardRank", Spot::Left(10, 0, 60, 60), "icons/gold");
    ranking.txtRewardRank = Kit::AddLabel(reward, "txtRewardRank", Spot::Left(78, 0, 110, 50), {},
                                          Voice::Value, Anchor::LEFT);
    ranking.btnClaim = Kit::AddButton(reward, "btnClaim", Spot::Right(-8, 0, 150, 72),
                                      Words("btn_claim"), Tone::Amber);
    // Starts hidden, since only `CheckRewardRank` knows whether a reward is owed; it shows the
    // panel after filling in the amount and the picture.
    reward.SetActive(false);
}

void AddBoards(SceneObject& screen, UIPVPRanking& ranking) {
    // Two tabs of 324 and the gap of 12 fill the row's 660. The row ends 684 below the top, so the
    // board's top margin of 700 leaves 16 between them; moving the tabs means changing that margin
    // as well.
    SceneObject& tabs = Kit::AddRow(screen, "tabs", Spot::Top(0, -600, 660, 84), 12);
    ranking.btnGlobal = Kit::AddTab(tabs, "btnGlobal", Spot::Sized(324, 84), Words("pvp_global"));
    ranking.btnRank = Kit::AddTab(tabs, "btnRank", Spot::Sized(324, 84), Words("pvp_my_badge"));
    SceneObject& board = Kit::AddPanel(screen, "board", Spot::Fill({30, 700, 30, 40}));
    // Both contents share the same board, so they would overlap if shown together. `ActiveTabPVP`
    // keeps exactly one of them active.
    ranking.contentGlobal = Kit::AddBox(board, "contentGlobal");
    ranking.contentRank = Kit::AddBox(board, "contentRank");
    SceneObject& loading = Kit::AddBox(board, "loadingStatus", Spot::Sized(400, 200));
    ranking.loadingStatus = loading;
    Kit::AddPicture(loading, "spinner", Spot::Top(0, 0, 96, 96), "ui/ring")
        .Object()
        .Add<Spinning>(120);
    Kit::AddLabel(loading, "caption", Spot::Bottom(0, 10, 400, 44), Words("pvp_board_loading"),
                  Voice::Note);
}

}  // namespace

void BuildPvPRanking(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::TO_MATCH_CHOOSER);
    SceneObject& screen = menu.screen;
    AddMenuTitle(screen, Words("pvp_ranking"));
    // The component is added before the card and the boards because both builders write into its
    // fields. All of it must be in place before its first frame, which attaches click handlers
    // only to the buttons it finds set.
    auto& ranking = screen.Add<UIPVPRanking>();
    ranking.listSprRank = Badges();
    ranking.sprCoin = "icons/gold";
    // The four reward pictures: `CheckRewardRank` picks one by the step being rewarded.
    ranking.sprCrystal = "icons/crystal";
    ranking.sprNormalChest = "chests/normal";
    ranking.sprEpicChest = "chests/epic";
    AddOwnCard(screen, ranking);
    AddBoards(screen, ranking);
}
