/*
 * Launches a mini ship when the pickup is caught, or renews its time if it is already flying. The
 * battle has two slots, left and right, kept in GameManager as the mini ship's index plus 1, with
 * 0 for a free slot. TakesLeft chooses the side and TakeSlot clears and fills it.
 */
#include "battle/items/bonus_mini_controller.h"

#include "battle/flow/game_manager.h"
#include "battle/items/pickup.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "player/mini_ships/mini_ship_controller.h"
#include "player/ship/player.h"

namespace {

constexpr int WINGED_MINI = 6;
constexpr int LEFT_SLOT = 1;
constexpr int RIGHT_SLOT = 2;

/// A free slot comes first, then one with a weaker mini ship; failing both, they take turns.
bool TakesLeft(const GameManager& battle, int rank) {
    if (battle.miniLeft == 0 || battle.miniRight == 0) {
        return battle.miniLeft == 0;
    }
    // With 3 on the left and 5 on the right, a 4 goes left. If it beats both, left wins, even when
    // the right one is weaker.
    if (rank > battle.miniLeft || rank > battle.miniRight) {
        return rank > battle.miniLeft;
    }
    return battle.replaceTurn == 0;
}

}  // namespace

void BonusMiniController::SetType(int miniIndex) {
    // An index outside the list throws here, before the type changes.
    sprBonusMini->sprite = listSprMini.at(miniIndex);
    type = miniIndex;
}

void BonusMiniController::OnFrame() {
    Pickup::Fall(Object(), speed);
}

void BonusMiniController::OnOverlapEnter(Collider& other) {
    if (!Pickup::IsShip(other)) {
        return;
    }
    SceneObject& object = *Player::Instance()->miniShip.at(type);
    MiniShipController& mini = object.Require<MiniShipController>();
    if (object.IsActiveSelf()) {
        mini.timeLife = mini.CalculatorDroneTime();
    } else {
        object.SetActive(true);
        if (type == WINGED_MINI) {
            mini.ShowWings();
        }
        mini.posOrder = TakeSlot();
    }
    Pickup::Collect(Object());
}

int BonusMiniController::TakeSlot() const {
    GameManager& battle = *GameManager::Instance();
    const int rank = type + 1;
    const bool left = TakesLeft(battle, rank);
    // A reference, so that the write below reaches the battle's own slot.
    int& slot = left ? battle.miniLeft : battle.miniRight;
    // The new mini ship is already switched on by now. If the slot still holds its own number,
    // switching off the holder would switch off the newcomer.
    if (slot != 0 && slot != rank) {
        Player::Instance()->miniShip.at(slot - 1)->SetActive(false);
        battle.replaceTurn = left ? 1 : 0;
    }
    slot = rank;
    return left ? LEFT_SLOT : RIGHT_SLOT;
}
