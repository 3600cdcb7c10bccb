/*
 * Plays a turn of the ship wheel and shows its result. Turn spends a stored turn, lets Land decide
 * the outcome from a random angle and the crystals held, stores a win at once and only then starts
 * the animation; EndRotate opens the result window when the wheel stops. The crystals are read
 * here but not spent.
 */
#include "rewards/spin/spin_new_space_ship.h"

#include <algorithm>

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_follow.h"
#include "core/utilities/reward_rolls.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/numbers.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/spin/lucky_wheel.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr int WINNING_DEGREES = 90;
constexpr int CRYSTALS_FOR_ANY_CHANCE = 50;
constexpr float CRYSTALS_FOR_BEST_CHANCE = 500;
constexpr float CRYSTALS_PER_PERCENT = 20;
constexpr float BEST_PERCENT = 25;
constexpr float LEAST_BAR = 0.04f;
constexpr float LIGHT_SECONDS = 3;

}  // namespace

// ShowFailed fills in the window but also puts the light out, so it has to come before the light
// is lit. The window closes after the 3 seconds of the light's turn.
void GiftSpinController::Show(int index, std::string_view messs) {
    ShowFailed(index, messs);
    lightTrans->SetActive(true);
    lightTrans->SetLocalAngle(0);
    Tween::Rotate(*lightTrans, -360, LIGHT_SECONDS).SetEase(Ease::Linear).OnComplete(*this, [this] {
        End();
    });
}

void GiftSpinController::ShowFailed(int index, std::string_view messs) {
    content->SetActive(true);
    lightTrans->SetActive(false);
    imgItemGift->sprite = listGift.at(index);
    txtGift->SetText(messs);
}

void GiftSpinController::End() {
    Object().SetActive(false);
}

// Draws from 90 up lose where they fall. Below 50 crystals a draw in the golden quarter is moved
// to 0 and loses. Otherwise 200 crystals give 200 / -500 x 90 + 90 = 54, so 54 to 89 win, 36
// angles in 360 or 10%; from 500 on the whole quarter wins.
SpinNewSpaceShip::Landing SpinNewSpaceShip::Land(int drawnAngle, int crystals) {
    if (drawnAngle >= WINNING_DEGREES) {
        return {drawnAngle, false};
    }
    if (crystals < CRYSTALS_FOR_ANY_CHANCE) {
        return {0, false};
    }
    const float firstWinning =
        static_cast<float>(crystals) / -CRYSTALS_FOR_BEST_CHANCE * WINNING_DEGREES +
        WINNING_DEGREES;
    return {drawnAngle, firstWinning <= static_cast<float>(drawnAngle)};
}

void SpinNewSpaceShip::OnEnable() {
    SetTurns(Spins::SHIP_WHEEL_TURNS.Get());
    ShowChance();
    Tween::Scale(Object(), 0.7f, 1).SetEase(Ease::InOutQuad).SetLoops(1000, LoopKind::Yoyo);
}

void SpinNewSpaceShip::OnDisable() {
    StopPulses();
}

void SpinNewSpaceShip::StopPulses() {
    for (const Ref<SceneObject>& pulsing : {Ref<SceneObject>(Object()), imgCoutSpin}) {
        if (pulsing) {
            // Killing a tween leaves the scale wherever it had got to, hence the reset to 1.
            Tween::KillAll(*pulsing);
            pulsing->SetLocalScale(1);
        }
    }
}

void SpinNewSpaceShip::SetTurns(int turns) {
    numSpin = turns;
    Spins::SHIP_WHEEL_TURNS.Set(numSpin);
    coutSpin->SetText(fmt::format("x{}", numSpin));
}

void SpinNewSpaceShip::ShowChance() {
    const int crystals = Balance::CRYSTALS.Get();
    const auto held = static_cast<float>(crystals);
    coutCrystal->SetText("x" + Grouped(crystals));
    chanceGift->SetText(
        fmt::format("Chance: {}%", std::min(held / CRYSTALS_PER_PERCENT, BEST_PERCENT)));
    // Half full at 250 crystals and full from 500; the floor of 0.04 keeps a sliver in view at
    // zero.
    percentSpin->fillAmount = std::clamp(held / CRYSTALS_FOR_BEST_CHANCE, LEAST_BAR, 1.0f);
}

void SpinNewSpaceShip::Turn() {
    if (numSpin <= 0) {
        DialogConfirm::Instance().Show(Tr(LocalizationKey::msg_out_of_turn));
        return;
    }
    // Both refusals come before SetTurns, so they cost no turn.
    if (Hangar::Owned(SHIP).Get()) {
        DialogConfirm::Instance().Show("You own Pirate King already!");
        return;
    }
    StopPulses();
    obGift->SetActive(false);
    begin->PlaySound();
    SetTurns(numSpin - 1);
    ShowChance();

    const Landing landing =
        Land(RewardRolls::Int(RewardRoll::Spin, 0, 360), Balance::CRYSTALS.Get());
    takeGift = landing.wins;
    if (takeGift) {
        // With its price, since the player may leave before the wheel stops.
        Hangar::Owned(SHIP).Set();
    }
    Log::Info("Ship wheel lands on {} degrees", landing.angle);
    // Blocks a second turn until EndRotate enables the button again.
    btnTurn->interactable = false;
    SpinWheel(*circleSpin, static_cast<float>(landing.angle), *this, [this] { EndRotate(); });
}

void SpinNewSpaceShip::AddSpin() {
    // Without this reset, quick taps would start a pulse from a scale left partway.
    Tween::KillAll(*imgCoutSpin);
    imgCoutSpin->SetLocalScale(1);
    if (!GoldInapp::Instance().CheckGold(TURN_PRICE)) {
        OfferMoreGold();
        return;
    }
    GoldInapp::Instance().UpdateGold(-TURN_PRICE, SpendGold::Spin);
    SetTurns(SaturatingAdd(numSpin, 1));
    // Two yoyo legs of half a second, up to 1.4 and back to 1.
    Tween::Scale(*imgCoutSpin, 1.4f, 0.5f).SetLoops(2, LoopKind::Yoyo);
}

void SpinNewSpaceShip::EndRotate() {
    begin->StopSound();
    done->PlaySound();
    btnTurn->interactable = true;
    giftSpinObj->Object().SetActive(true);
    if (takeGift) {
        TakeSpaceship8();
    } else {
        giftSpinObj->ShowFailed(1, "Good luck next time!");
    }
}

// Shows the news only; Turn has already stored the ship.
void SpinNewSpaceShip::TakeSpaceship8() {
    giftSpinObj->Show(0, "Pirate King unlocked!");
}
