// Steering, and the item window that opens while the finger is up. In drag mode the ship moves by
// as much as the finger does; in touch mode it sits under the finger. `ItemManager::isDrag` is set
// for touch mode, despite its name.
#include "battle/flow/game_manager.h"
#include "battle/items/item_in_game_play.h"
#include "core/inventory/item_manager.h"
#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "player/ship/player_controller.h"
#include "player/ship/ship_phase.h"

namespace {

constexpr float SLOW_MOTION = 0.1f;
/// `secSlow` for an open window (a quarter of a game second) and for a closed one.
constexpr float WINDOW_OPEN = 5;
constexpr float WINDOW_CLOSED = 10000;
constexpr float WINDOW_DRAIN_PER_SECOND = 20;
/// The buttons outlast the press, so that it can be a tap on one of them.
constexpr float BUTTONS_LINGER_SECONDS = 0.5f;
/// With the "bottom" setting the ship rides this far above the finger.
constexpr float FINGER_CLEARANCE = 0.8f;

bool IsTouchMode() {
    return ItemManager::isDrag;
}

bool HasItemToOffer() {
    return !ItemManager::isInvi && (ItemManager::activeBoom || ItemManager::activeInvi);
}

}  // namespace

bool PlayerController::TakesInput() const {
    using State = GameManager::State;
    const int phase = GameManager::Instance()->countMove;
    return (phase == ShipPhase::ENTERING || phase == ShipPhase::PLAYING) && !ItemManager::isPause &&
           (GameManager::state == State::Playing || GameManager::state == State::WaitWin);
}

void PlayerController::TouchMove() {
    if (!Input::IsPointerHeld() && !Input::WasPointerReleased()) {
        pressOnControl = false;
    }
    if (!Input::IsPointerHeld()) {
        checkPoint = checkTouch = false;
    }
    if (!TakesInput()) {
        return;
    }
    if (Input::WasPointerPressed()) {
        pressOnControl = Input::IsPointerOverControl();
    }
    // A click on the bomb, the shield or the pause button is not a touch on the ship: it must
    // neither end the slow motion nor steer, or the buttons go away under the pointer.
    if (pressOnControl) {
        return;
    }
    CheckShowItem();
    if (!IsTouchMode()) {
        Drag();
    } else if (Input::WasPointerPressed() && !Input::IsPointerOverControl()) {
        HandlePress();
    } else if (Input::WasPointerReleased()) {
        HandleRelease();
    }
}

void PlayerController::CheckShowItem() {
    if (!IsCanShowInGameItem()) {
        return;
    }
    if (Input::WasPointerPressed()) {
        Time::SetScale(1);
        secSlow = WINDOW_CLOSED;
        timeHideItem = BUTTONS_LINGER_SECONDS;
    } else if (Input::WasPointerReleased()) {
        OpenItemWindow();
    }
}

// A press, and the first frame after a pause or a death, only note where the finger is.
void PlayerController::Drag() {
    if (!Input::IsPointerHeld()) {
        return;
    }
    const Vector2 pointer = Input::PointerWorldPosition();
    if (!Input::WasPointerPressed() && lastDragFrame == Time::Frame() - 1) {
        Move(pointer - lastPointer);
    }
    checkTouch = true;
    lastPointer = pointer;
    lastDragFrame = Time::Frame();
}

void PlayerController::Move(Vector2 direction) {
    const bool reversed = debuffs[static_cast<int>(PlayerDebuff::Disoriented)].status;
    const Vector2 limit{MAX_MOVE_X, MAX_MOVE_Y};
    Object().SetPosition(
        glm::clamp(Object().Position() + (reversed ? -direction : direction), -limit, limit));
}

void PlayerController::HandlePress() {
    if (GameManager::state != GameManager::State::Playing) {
        return;
    }
    checkPoint = checkTouch = true;
    if (!IsCanShowItem()) {
        Time::SetScale(1);
        timeHideItem = BUTTONS_LINGER_SECONDS;
    }
}

void PlayerController::HandleRelease() {
    if (!IsCanShowItem()) {
        OpenItemWindow();
    }
}

void PlayerController::PlaceUnderPointer() {
    if (checkPoint && IsTouchMode() && TakesInput()) {
        const float lift = ItemManager::isBottom ? FINGER_CLEARANCE : 0;
        Object().SetPosition(Input::PointerWorldPosition() + Vector2(0, lift));
    }
}

void PlayerController::MoveTo(Vector2 newPos) {
    if (IsTouchMode()) {
        const float lift = ItemManager::isBottom ? 0.5f : 0;
        Tween::Move(Object(), newPos + Vector2(0, lift), 0.5f).SetEase(Ease::Linear);
    }
}

bool PlayerController::IsCanShowItem() const {
    const GameManager& battle = *GameManager::Instance();
    return !battle.multiPlayer && !battle.bossCampaign && !battle.isEvent;
}

void PlayerController::OfferItemsAtStart() {
    if (IsCanShowInGameItem()) {
        ItemManager::isInvi = false;
        OpenItemWindow();
    }
}

void PlayerController::OpenItemWindow() {
    if (HasItemToOffer()) {
        Time::SetScale(SLOW_MOTION);
        ShowItem();
    }
}

void PlayerController::ShowItem() {
    if (ItemManager::isInvi) {
        Time::SetScale(1);
    }
    ShowItem2();
}

void PlayerController::ShowItem2() {
    if (ItemInGamePlay* buttons = ItemInGamePlay::Existing()) {
        buttons->ShowItem();
    }
    secSlow = WINDOW_OPEN;
    // A timer left by a short press would take the buttons away and leave the slow motion on.
    timeHideItem = 0;
}

void PlayerController::HiddenItem() {
    if (ItemInGamePlay* buttons = ItemInGamePlay::Existing()) {
        buttons->HiddenItem();
    }
    secSlow = WINDOW_CLOSED;
}

void PlayerController::CountDownItemButtons(float seconds) {
    if (timeHideItem == 0) {
        return;
    }
    timeHideItem -= seconds;
    if (timeHideItem <= 0) {
        timeHideItem = 0;
        HiddenItem();
    }
}

void PlayerController::CountDownSlowMotion(float seconds) {
    secSlow -= WINDOW_DRAIN_PER_SECOND * seconds;
    if (secSlow <= 0 && !ItemManager::isPause) {
        Time::SetScale(1);
        HiddenItem();
    }
}

// Only this component ends the slow motion, so it must not outlast a ship that is shot down in it.
void PlayerController::OnDisable() {
    if (Time::Scale() == SLOW_MOTION) {
        Time::SetScale(1);
    }
    // The cycle that would lower ship 9's shield stops with the ship.
    DropShieldBomb();
}
