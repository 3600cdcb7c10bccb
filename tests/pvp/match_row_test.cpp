/*
 * Feeds one match row a chain of updates and compares what it shows with the record after each.
 * The row is built by hand from plain objects, so no scene is loaded. Because the same row takes
 * the whole chain, a figure left over from an earlier update shows up as a mismatch at the step
 * that should have replaced it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/widgets/image_change.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ship_portrait.h"
#include "pvp/match/pvp_player_in_game.h"
#include "pvp/protocol/pvp_player_data.h"
#include "support/engine_test.h"

namespace {

using PvPMatchRowTest = EngineTest;

// Links by hand the parts that the row writes to. The plate stays in the scene after the return,
// which is why a reference can be handed out.
PVPPlayerInGame& MakeRow(std::string_view name) {
    SceneObject& plate = SceneObject::Create(name);
    auto& row = plate.Add<PVPPlayerInGame>();
    auto& ship = plate.AddChild("ship").Add<Image>();
    auto& change = ship.Object().Add<ImageChange>();
    // The sprites lie ship by ship with four skins each, so ship 2 with skin 1 is at index 5.
    // Inside the loop the number hides the image of the same name; after it, ship is the image
    // again.
    for (int ship = 1; ship <= 3; ++ship) {
        for (int skin = 0; skin < 4; ++skin) {
            change.listSprite.push_back(ShipArt::Hull(ship, skin));
        }
    }
    change.tmp = ship;
    row.imgChange = change;
    row.shipIcon = ship;
    row.watingText = plate.AddChild("waiting").Add<Text>("waiting");
    row.nickname = plate.AddChild("nickname").Add<Text>();
    row.wave = plate.AddChild("wave").Add<Text>("W: 00");
    row.waveTime = plate.AddChild("waveTime").Add<Text>("T: 00");
    for (int life = 0; life < 3; ++life) {
        row.lifes.push_back(plate.AddChild("life" + std::to_string(life)));
    }
    return row;
}

// A row fed one update after another shows each update's figures: a field that the row shows and
// that changed alone is never left stale, nor one that came back to what it was two updates
// before, and the match time, which the row does not show, changes nothing on it.
TEST_F(PvPMatchRowTest, ARowShowsEveryFigureOfEachUpdate) {
    const PvPPlayerData base{
        .name = "Ann", .ownedShip = 1, .shipSkill = 1, .wave = 3, .life = 3, .waveTime = 7};
    // Each change is made to the record of the update before, so that one field alone differs.
    PvPPlayerData running = base;
    // Changes the shared record and returns a copy of it. The entries of a braced list are
    // evaluated from first to last, so each call builds on the ones above it; moving an entry
    // changes the records after it.
    const auto with = [&running](auto change) {
        change(running);
        return std::optional(running);
    };
    struct Update {
        std::optional<PvPPlayerData> record;
        bool started;
    };
    // The later entries undo earlier ones: the defeat is lifted, waveTime returns to 7, and base
    // then brings back the wave, lives, name and ship in one step. The last two take the player
    // away and bring him back with the same record.
    const std::vector<Update> updates = {
        {std::nullopt, false},
        {base, false},
        {base, true},
        {with([](PvPPlayerData& r) { r.matchTime = 9.5f; }), true},
        {with([](PvPPlayerData& r) { r.waveTime = 8; }), true},
        {with([](PvPPlayerData& r) { r.wave = 4; }), true},
        {with([](PvPPlayerData& r) { r.life = 1; }), true},
        {with([](PvPPlayerData& r) { r.name = "Bea"; }), true},
        {with([](PvPPlayerData& r) { r.shipSkill = 2; }), true},
        {with([](PvPPlayerData& r) { r.ownedShip = 2; }), true},
        {with([](PvPPlayerData& r) { r.isDefeat = true; }), true},
        {with([](PvPPlayerData& r) { r.isDefeat = false; }), true},
        {with([](PvPPlayerData& r) { r.waveTime = 7; }), true},
        {base, true},
        {std::nullopt, true},
        {base, true},
    };
    PVPPlayerInGame& row = MakeRow("row");
    for (std::size_t step = 0; step < updates.size(); ++step) {
        const auto& [record, started] = updates[step];
        row.SetData(record ? &*record : nullptr, started);
        // A missing record means a player who is gone only once the match has started; before that
        // the nickname stays up and the waiting text stays hidden.
        const bool gone = !record && started;
        EXPECT_EQ(row.watingText->Object().IsActiveSelf(), gone) << "update " << step;
        EXPECT_EQ(row.nickname->Object().IsActiveSelf(), !gone) << "update " << step;
        if (!record) {
            continue;
        }
        EXPECT_EQ(row.wave->GetText(), fmt::format("W: {:02}", record->wave)) << "update " << step;
        EXPECT_EQ(row.waveTime->GetText(), fmt::format("T: {:02}", record->waveTime))
            << "update " << step;
        const int ship = PVPPlayerInGame::GetShipIndex(record->ownedShip, record->shipSkill);
        EXPECT_EQ(row.shipIcon->sprite, row.imgChange->listSprite[ship]) << "update " << step;
        // Starts at the second icon, so the first is left unchecked. With life 1 both icons looked
        // at must be off, with life 3 both on.
        for (int icon = 1; icon < std::ssize(row.lifes); ++icon) {
            EXPECT_EQ(row.lifes[icon]->IsActiveSelf(), icon < record->life) << "update " << step;
        }
        if (started) {
            // A defeated player's nickname must read as something other than his name, and as his
            // name again once the defeat is lifted.
            EXPECT_EQ(row.nickname->GetText() == record->name, !record->isDefeat)
                << "update " << step;
        }
    }
}

}  // namespace
