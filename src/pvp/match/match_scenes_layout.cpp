// The two battles of a match: the shared battle with a row for each player, the leader's marker
// and the countdown over the play field.
#include <fmt/format.h>

#include "battle/flow/battle_scenes.h"
#include "battle/hud/group_life.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/waves/level_manager.h"
#include "core/screens/words.h"
#include "core/widgets/image_change.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/event_back_button.h"
#include "kit/kit.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/match/pvp_player_in_game.h"
#include "pvp/pvp_builders.h"

namespace {

constexpr int SHIP_TYPES = 10;
constexpr int SKINS_PER_SHIP = 4;
constexpr float ROW_WIDTH = 250;
constexpr float ROW_HEIGHT = 74;
constexpr float ROWS_TOP = -150;

std::vector<Sprite> ShipIcons() {
    std::vector<Sprite> icons;
    for (int ship = 1; ship <= SHIP_TYPES; ++ship) {
        for (int skin = 0; skin < SKINS_PER_SHIP; ++skin) {
            icons.push_back(ShipArt::Hull(ship, skin));
        }
    }
    return icons;
}

PVPPlayerInGame& AddRow(SceneObject& column, int seat, int lives) {
    SceneObject& plate = Kit::AddPanel(
        column, fmt::format("row{}", seat),
        Spot::TopRight(-12, ROWS_TOP - seat * (ROW_HEIGHT + 8), ROW_WIDTH, ROW_HEIGHT),
        Surface::Inset);
    // Nobody taps a row, and nothing that takes taps lies beneath one: the finger passes through to
    // the field, and the hit test that runs in every step while it is held skips the rows.
    plate.Require<Image>().decoration = true;
    auto& row = plate.Add<PVPPlayerInGame>();
    Image& ship = Kit::AddPicture(plate, "shipIcon", Spot::Left(6, 0, 58, 58), ShipArt::Hull(1));
    auto& change = ship.Object().Add<ImageChange>();
    change.listSprite = ShipIcons();
    change.tmp = ship;
    row.imgChange = change;
    row.shipIcon = ship;
    row.watingText = Kit::AddLabel(plate, "watingText", Spot::TopLeft(70, -4, 170, 30),
                                   Words("pvp_waiting"), Voice::Tag, Anchor::LEFT);
    row.watingText->Object().SetActive(false);
    row.nickname = Kit::AddLabel(plate, "nickname", Spot::TopLeft(70, -4, 110, 30), {}, Voice::Tag,
                                 Anchor::LEFT);
    row.nickname->richText = false;
    row.wave = Kit::AddLabel(plate, "wave", Spot::BottomLeft(70, 4, 80, 30), "W: 00", Voice::Tag,
                             Anchor::LEFT);
    row.waveTime = Kit::AddLabel(plate, "waveTime", Spot::BottomLeft(146, 4, 80, 30), "T: 00",
                                 Voice::Tag, Anchor::LEFT);
    SceneObject& hearts = Kit::AddRow(plate, "lifes", Spot::TopRight(-6, -8, 60, 20), 2);
    for (int life = 0; life < lives; ++life) {
        row.lifes.push_back(
            Kit::AddPicture(hearts, fmt::format("life{}", life), Spot::Sized(18, 18), "icons/heart")
                .Object());
    }
    return row;
}

void BuildMatch(SceneObject& scene, bool fourPlayers) {
    SceneObject& owner = scene.AddChild("GameManager");
    auto& manager = owner.Add<PvPGameManager>();
    manager.multiPlayer = !fourPlayers;
    manager.fourPvP = fourPlayers;
    manager.endless = true;
    BuildBattle(scene, manager, BackType::BATTLE);
    SceneObject& waves = scene.AddChild("LevelManager");
    waves.Add<LevelManager>();

    SceneObject& hud = *manager.uiGameplayController->uiObj;
    // The rows show every pilot's lives; the run's own readout would only repeat the local ones.
    if (manager.groupLife) {
        manager.groupLife->Object().SetActive(false);
    }
    SceneObject& column = Kit::AddBox(hud, "players");
    const int seats = fourPlayers ? 4 : 2;
    const int lives = fourPlayers ? 1 : 3;
    for (int seat = 0; seat < seats; ++seat) {
        PVPPlayerInGame& row = AddRow(column, seat, lives);
        manager.playerInGames.push_back(row);
        SceneObject& anchor = Kit::AddBox(
            column, fmt::format("leaderAnchor{}", seat),
            Spot::TopRight(-ROW_WIDTH - 20, ROWS_TOP - 18 - seat * (ROW_HEIGHT + 8), 40, 40));
        manager.leaderPlayerLayoutPositions.push_back(anchor);
    }
    manager.leaderPlayerLayout =
        Kit::AddPicture(column, "leaderPlayerLayout",
                        Spot::TopRight(-ROW_WIDTH - 20, ROWS_TOP - 18, 40, 40), "icons/trophy",
                        Theme::GOLD)
            .Object();
    Text& countDown =
        Kit::AddLabel(hud, "countDown", Spot::Centre(0, 160, 300, 140), {}, Voice::Banner);
    countDown.size = 110;
    manager.countDown = countDown;
    // Quick messages, and the wishes for after the match; over the play field, under the results.
    if (SceneObject* chat = Templates::Build("InGameChat", hud.Parent())) {
        chat->SetSiblingIndex(hud.SiblingIndex() + 1);
        chat->SetActive(true);
    }
}

}  // namespace

void BuildMultiPlayerGame(SceneObject& scene) {
    BuildMatch(scene, false);
}

void BuildFourPlayerGame(SceneObject& scene) {
    BuildMatch(scene, true);
}
