/*
 * Runs ship 10's balls as a cycle of timed sequences. WaitReActiveSkill refills the balls and
 * rests, then ReStartSkill shows them and WaitAttackSkill runs until none is left, which starts
 * the cycle again. ChangeLife restarts the cycle at a faster pace and makes it launch balls as
 * shots. The sequences share countBall, isRelife and timeSkill, so StopSkill has to come before a
 * restart from outside the cycle.
 */
#include "player/ship/ship10_controller.h"

#include "core/sound/sound_manager.h"
#include "core/state/clip_names.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 10;
constexpr Weapon::ByLevel<float> dmgSkill{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80};
constexpr Weapon::ByLevel<float> dmgBall{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75};

constexpr int SKILL_SPRITE = 56;
constexpr int SKILL_SHAPE = 14;
constexpr float SKILL_SPEED = 17;
constexpr float REBORN_SKILL_SECONDS = 4;
constexpr float TRANSFORMATION_SECONDS = 1.5f;

int BulletLevel() {
    return PlayerController::Instance()->levelBull;
}

}  // namespace

void Ship10Controller::OnEnable() {
    animSkill10->Play("SkillGun10Start");
    isAllowAttack = true;
    Start(WaitReActiveSkill());
}

void Ship10Controller::DisableSkill() {
    skillShip10->SetActive(false);
    for (const Ref<SceneObject>& ball : ballShip10) {
        // Balls are switched off singly when launched, so showing the gun again would not bring
        // them back.
        ball->SetActive(true);
    }
    countBall = BALL_COUNT;
}

void Ship10Controller::ReStartSkill() {
    skillShip10->SetActive(true);
    Start(WaitAttackSkill());
}

// The relife's sequence may be among those stopped, and nothing else would finish its work.
void Ship10Controller::StopSkill() {
    StopAllSequences();
    isAllowAttack = true;
    if (fxRelife) {
        fxRelife->SetActive(false);
    }
}

void Ship10Controller::CheckBallState() {
    if (countBall <= 0) {
        skillShip10->SetActive(false);
    }
}

Sequence Ship10Controller::WaitReActiveSkill() {
    DisableSkill();
    co_await Seconds(timeSkill);
    ReStartSkill();
}

// Before the relife this only waits for the balls to be worn out by touch. Afterwards one leaves
// every 4 seconds: five untouched balls go at 4, 8, 12, 16 and 20 seconds, and the refilled gun
// returns at 24.
Sequence Ship10Controller::WaitAttackSkill() {
    do {
        co_await Seconds(timeSkill);
        if (isRelife) {
            LaunchNextBall();
        }
    } while (countBall > 0);
    Start(WaitReActiveSkill());
}

void Ship10Controller::LaunchNextBall() {
    for (const Ref<SceneObject>& ball : ballShip10) {
        if (ball->IsActiveSelf()) {
            FireSkill(ball->Position(), dmgSkill.at(BulletLevel()));
            ball->SetActive(false);
            --countBall;
            return;
        }
    }
}

void Ship10Controller::FireSkill(Vector2 posFire, float dmg) {
    BulletController::Spawn(posFire).setBull(SKILL_SPRITE, SKILL_SHAPE,
                                             Weapon::WithUpgrades(dmg, SHIP), SKILL_SPEED, nullptr,
                                             BulletController::BULLET_SKILL10);
}

void Ship10Controller::ChangeLife() {
    // Ends the waits begun at the old pace. It also allows the main gun to fire, so it must run
    // before ShowFxRelife forbids that.
    StopSkill();
    timeSkill = REBORN_SKILL_SECONDS;
    isRelife = true;
    for (const Ref<SceneObject>& ball : ballShip10) {
        ball->Require<SpriteRenderer>().sprite = sprBallSkin2;
    }
    Start(ShowFxRelife());
    animShip10->SetEnabled(true);
    ReStartSkill();
}

Sequence Ship10Controller::ShowFxRelife() {
    isAllowAttack = false;
    fxRelife->SetActive(true);
    Start(PlaySoundRelife());
    co_await Seconds(TRANSFORMATION_SECONDS);
    isAllowAttack = true;
    // The gun is free after 1.5 seconds, but the effect stays for timeSkill more, 5.5 seconds in
    // all.
    co_await Seconds(timeSkill);
    fxRelife->SetActive(false);
}

Sequence Ship10Controller::PlaySoundRelife() {
    SoundManager::Instance().PlaySoundFx(ClipNames::SOUND_BOMB);
    co_await Seconds(0.35f);
    SoundManager::Instance().PlaySoundFx(ClipNames::SOUND_TRANSFORM10);
}

void BallProtectShip10::OnEnable() {
    dmg = dmgBall.at(BulletLevel());
}
