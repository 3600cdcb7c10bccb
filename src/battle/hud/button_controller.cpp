/*
 * Follows the pointer over a button in the world and, on a full tap, sends the message that
 * belongs to its method to the receivers on its object. A press is remembered from pointer down
 * until pointer up or until the button is switched off. Hovering enlarges the button from a scale
 * recorded on the first frame. On each frame a few kinds of button also keep in step with the
 * settings, a purchase or the back key.
 */
#include "battle/hud/button_controller.h"

#include <utility>

#include "battle/flow/game_manager.h"
#include "battle/hud/ui_pause.h"
#include "core/debug/trel_debug.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/scenes/game_context.h"
#include "core/sound/sound_follow.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"

namespace {

constexpr Vector2 HOVER_GROWTH{0.1f, 0.1f};

}  // namespace

bool MessageReceiver::Send(SceneObject& object, std::string_view message) {
    bool known = false;
    for (MessageReceiver* receiver : object.GetAll<MessageReceiver>()) {
        // Joined with |= so that every receiver hears the message, even after one has answered.
        known |= receiver->OnMessage(message);
    }
    return known;
}

bool ButtonController::IsNetworkAvailable() {
    return Device::IsReachable();
}

void ButtonController::ShowDialog(std::string_view mes, Action YesAction, Action NoAction) {
    DialogConfirm::Instance().Show(mes, std::move(YesAction), std::move(NoAction));
}

void ButtonController::OnEnable() {
    RestoreScale();
    // While relifeInlevel is set, the revive button switches itself off as soon as it appears.
    if (methodName == Method::Relife && GameManager::relifeInlevel) {
        Object().SetActive(false);
    }
}

void ButtonController::OnFirstFrame() {
    TrelDebug::LogMessage(Progress::BUILD_VERSION.Get());
    saveScale = Object().LocalScale();
    if (methodName == Method::RelileCrystal) {
        Object().SetActive(false);
    }
}

void ButtonController::OnDisable() {
    pressed = false;
    RestoreScale();
}

void ButtonController::RestoreScale() {
    // Zero means not recorded yet: OnEnable can come before the first frame, and applying it would
    // shrink the button to nothing.
    if (saveScale != Vector2{0, 0}) {
        Object().SetLocalScale(saveScale);
    }
}

void ButtonController::OnPointerEnter() {
    Object().SetLocalScale(saveScale + HOVER_GROWTH);
}

void ButtonController::OnPointerExit() {
    RestoreScale();
}

void ButtonController::OnPointerDown() {
    pressed = true;
}

void ButtonController::OnPointerUp() {
    // The press is used up whatever follows. Letting go off the collider cancels the tap.
    if (!std::exchange(pressed, false) ||
        !Object().Require<Collider>().Contains(Input::PointerWorldPosition())) {
        return;
    }
    if (sound) {
        sound->PlaySound();
    }
    RestoreScale();
    if (!Send(Object(), NameOf(methodName))) {
        Log::Error("Nothing on {} answers the message {}", Object().Path(), NameOf(methodName));
    }
}

void ButtonController::OnFrame() {
    if (methodName == Method::Pause && Input::WasBackPressed()) {
        OnBackKey();
    } else if (methodName == Method::DoubleGold && Purchases::DOUBLE_BATTLE_GOLD.Get()) {
        Object().Require<SpriteRenderer>().SetEnabled(false);
        Object().Require<Collider>().SetEnabled(false);
    } else if ((methodName == Method::Sound && Context::soundSetting == 0) ||
               (methodName == Method::Music && Context::musicSetting == 0)) {
        // 0 stands for on, so the indicator is lit to match.
        gob->SetActive(true);
    }
}

void ButtonController::OnBackKey() {
    // A stopped clock counts as paused, so a second press undoes the first.
    if (Time::Scale() == 0) {
        Resume();
        if (UIPause* popup = UIPause::Existing()) {
            popup->Hide();
        }
    } else if (!GameContext::Instance().isTutorial &&
               GameManager::state == GameManager::State::Playing) {
        UIPause::Instance().PauseActive();
    }
}
