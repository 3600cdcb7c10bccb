// The controller's frame, the bullet level, super mode and the fire timer.
#include "player/ship/player_controller.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/scenes/game_context.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player.h"
#include "player/ship/power_controller.h"
#include "player/ship/ship10_controller.h"
#include "player/ship/ship_phase.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int DAMAGE_WING = 2;
constexpr float DAMAGE_WING_FACTOR = 1.2f;
constexpr int ENDURANCE_WING = 3;
constexpr float ENDURANCE_WING_SECONDS = 10;
constexpr float SUPER_SECONDS_PER_CARD = 2;
constexpr float SUPER_WARNING_SECONDS = 2;
constexpr float BLINK_SECONDS = 0.3f;
constexpr int BLINKS = 3;
// One below the super row. With levels running from 0 to 13 this is 12, the most that an ordinary
// bullet level can be without using the super row.
constexpr int TOP_LEVEL = Weapon::SUPER_LEVEL - 1;

// The exit flight, in canvas units.
constexpr float EXIT_RUN_UP = 100;
constexpr float EXIT_HEIGHT = 1300;

/// Times are seconds.
struct Gun {
    const char* clip;
    float interval;
    // Replaces `interval` outright during super mode; `quickening` is not applied to it.
    float superInterval;
    /// Taken off the interval for each level above `quickensAbove`.
    float quickening = 0;
    int quickensAbove = 0;
    /// The least time between two playings of the clip.
    float soundHoldOff = 0;
};

// Indexed by `typeBull`, so the rows must stay in the same order as `VOLLEYS` in `Fire`.
constexpr std::array<Gun, Weapon::TYPE_COUNT> GUNS{{
    {"Shot1", 0.108f, 0.108f},
    {"Shot2", 0.115f, 0.12f},
    {"Shot3", 0.12f, 0.05f, 0.0075f, 4, 0.12f},
    {"Shot4", 0.08f, 0.12f},
    {"Shot5", 0.115f, 0.12f},
    {"Shot6", 0.15f, 0.07f, 0.005f},
    {"Shot7", 0.08f, 0.08f},
    {"Shot8", 0.08f, 0.08f},
    {"Shot9", 0.07f, 0.07f, 0, 0, 0.651f},
    {"Shot10", 0.45f, 0.225f, 0.015f},
}};
/// Ship 3's interval until it starts to quicken.
constexpr float RAPID_SHIP_FIRST_INTERVAL = 0.115f;

bool IsWeaponType(int type) {
    return type >= 0 && type < Weapon::TYPE_COUNT;
}

bool IsBattleDecided() {
    using State = GameManager::State;
    return GameManager::state == State::GameOver || GameManager::state == State::Win ||
           GameManager::state == State::Win4Pvp;
}

}  // namespace

void PlayerController::OnCreate() {
    mInstance = this;
    isTutorial = GameContext::Instance().isTutorial;
    BulletController::ForgetDamageCard();
}

// The body has had its first frame by now, so these levels hold over the power card's.
void PlayerController::OnFirstFrame() {
    const int wing = ItemManager::GetSuperWingUsing();
    if (wing == ENDURANCE_WING) {
        // Replaces the default of 8 seconds; the card's bonus is still added on top in
        // `AdvanceSuper`.
        timeEndSuper = ENDURANCE_WING_SECONDS;
    }
    dmgSuperWing = wing == DAMAGE_WING ? DAMAGE_WING_FACTOR : 1;
    if (GameManager::Instance()->bossCampaign) {
        levelBull = Weapon::LevelCap(1);
        levelBulletSave = TOP_LEVEL;
    }
    // Comes after the boss campaign's levels, so the super level wins when both apply.
    if (ItemManager::isPvpFullSkill) {
        levelBull = Weapon::SUPER_LEVEL;
        levelBulletSave = TOP_LEVEL;
    }
    OfferItemsAtStart();
    if (!isTutorial) {
        GameManager::Instance()->HideHand();
    }
}

void PlayerController::OnFrame() {
    const float seconds = Time::Delta();
    CountDownItemButtons(seconds);
    AdvanceShipPhase();
    // Must run before `Shoot`, so that the volley comes from the weapon the mission asks for.
    FollowSpecialMission();
    timeplaySound -= seconds;
    // Sets `checkTouch`, which the next step reads: the touch that starts the tutorial also clears
    // `isTutorial`, so the same frame goes on to the battle clocks.
    TouchMove();
    if (isTutorial && checkTouch) {
        StartTutorial();
    }
    // Input and the ship's phase are handled above because they go on in the tutorial and after
    // the battle is decided. Everything below, from the guns to super mode and the debuffs, stands
    // still then.
    if (isTutorial || IsBattleDecided()) {
        return;
    }
    CountDownSlowMotion(seconds);
    AdvanceSideGunClock(seconds);
    AdvanceSuper(seconds);
    // These clocks also run while the ship is not yet in its playing phase, so a gun whose
    // interval has passed fires in the first frame of play.
    for (float* clock : {&sec, &secSubAimBulet9, &secSubBulet9, &secSubBulet5}) {
        *clock += seconds;
    }
    if (GameManager::Instance()->countMove == ShipPhase::PLAYING) {
        Shoot();
    }
    PlaceUnderPointer();
    CountDownDebuffs(seconds);
}

// A new tween every frame is what shapes the exit: the newest one always wins, so the ship leaps
// away and then eases off.
void PlayerController::AdvanceShipPhase() {
    GameManager& battle = *GameManager::Instance();
    // The phase moves on only when a tween completes, which is what leads from backing up to
    // leaving and then to gone.
    const auto fly = [&](float y, float seconds, int nextPhase) {
        Tween::LocalMoveY(Object(), y, seconds)
            .SetEase(Ease::Linear)
            .OnComplete(battle, [&battle, nextPhase] { battle.countMove = nextPhase; });
    };
    if (battle.countMove == ShipPhase::NEW) {
        battle.countMove = ShipPhase::PLAYING;
    } else if (battle.countMove == ShipPhase::BACKING_UP) {
        fly(Object().LocalPosition().y - EXIT_RUN_UP, 0.8f, ShipPhase::LEAVING);
    } else if (battle.countMove == ShipPhase::LEAVING) {
        fly(EXIT_HEIGHT, 1, ShipPhase::GONE);
    }
}

void PlayerController::FollowSpecialMission() {
    if (!ItemManager::isSpecialMode) {
        return;
    }
    // The clamp comes before the step from ship number to type, so with ten types a level of 0
    // gives type 0 and a level of 12 gives type 9.
    typeBull = std::clamp(ItemManager::levelSpecial, 1, Weapon::TYPE_COUNT) - 1;
    // Stores the new type and compares it with the old one in one go, so the model is changed only
    // when the type differs and not every frame.
    if (std::exchange(currentTypeBullet, typeBull) != typeBull) {
        player->ChangePlayer(typeBull);
    }
}

void PlayerController::StartTutorial() {
    isTutorial = false;
    GameManager::Instance()->HideHand();
    Templates::Instantiate("LevelTutorial", Vector2(0, 0));
}

void PlayerController::UpdateLevelBull(int type) {
    // Resets the drop counter of the ship being left. The check keeps an invalid old type from
    // indexing the table.
    if (IsWeaponType(typeBull)) {
        GAMESTATE::turnDropSpaceShip[typeBull] = 0;
    }
    typeBull = type;
    // `LevelCap` takes the ship's number, hence the plus one. Only the current level is cut: with
    // 12 saved and a cap of 8 the ship flies at 8, and a later ship with a higher cap gets up to
    // 12 back.
    levelBull = std::min(levelBulletSave, Weapon::LevelCap(type + 1));
}

void PlayerController::LevelBullUp(int up) {
    const int cap = Weapon::LevelCap(typeBull + 1);
    // Once the saved level has reached the cap, any power-up brings the current level straight to
    // the cap, whatever `up` is. The `max` keeps a level that is already above it.
    if (levelBulletSave >= cap) {
        levelBull = std::max(levelBull, cap);
        return;
    }
    // A negative `up` becomes 0, so this path cannot lower a level either.
    up = std::clamp(up, 0, Weapon::SUPER_LEVEL);
    levelBull = std::min(levelBull + up, Weapon::SUPER_LEVEL);
    levelBulletSave = std::min(levelBulletSave + up, Weapon::SUPER_LEVEL);
}

void PlayerController::DownBull(int level) {
    // Both levels drop together; otherwise the next change of ship would restore the lost one.
    levelBull = levelBulletSave = std::clamp(level, 0, Weapon::SUPER_LEVEL);
}

void PlayerController::StartSuper() {
    super = true;
    timesuper = 0;
}

void PlayerController::AdvanceSuper(float seconds) {
    if (!super) {
        return;
    }
    timesuper += seconds;
    // With the default 8 seconds and a card at level 3, super mode is steady for 14 seconds, then
    // has 2 seconds of warning and ends just after 16.
    const float steady =
        timeEndSuper + SUPER_SECONDS_PER_CARD * static_cast<float>(Cards::Level(Cards::SUPER_TIME));
    if (timesuper >= steady && !checkFade) {
        checkFade = true;
        timeFade = 0;
        FadeSuper();
    }
    if (timesuper > steady + SUPER_WARNING_SECONDS) {
        EndSuper();
    }
}

void PlayerController::EndSuper() {
    // Must be cleared before the looks are refreshed, because super mode forces the super look
    // whatever argument they are given.
    super = false;
    timesuper = 0;
    player->RefreshBeams(false);
    player->ShowSuperWings(false);
    PowerController::Refresh();
}

// Takes turns with `FadeSuper2`: wings on, 0.3 seconds later off, and so on. The fourth call shows
// them and schedules nothing, so the blinking lasts 1.8 seconds and fits in the warning. Passing
// `super` keeps the wings hidden if super mode has ended meanwhile.
void PlayerController::FadeSuper() {
    player->ShowSuperWings(super);
    if (++timeFade <= BLINKS) {
        Schedule("FadeSuper2", BLINK_SECONDS, [this] { FadeSuper2(); });
    }
}

void PlayerController::FadeSuper2() {
    player->ShowSuperWings(false);
    Schedule("FadeSuper", BLINK_SECONDS, [this] { FadeSuper(); });
}

float PlayerController::WingFactorAt(int level) const {
    return level == Weapon::SUPER_LEVEL ? dmgSuperWing : 1;
}

// Needs a valid `typeBull`, which `Shoot` checks first. Ship 3 fires every 0.115 seconds up to
// level 4, and at level 6 every 0.12 - 2 * 0.0075 = 0.105 seconds.
float PlayerController::FireInterval() const {
    const Gun& gun = GUNS[typeBull];
    if (super) {
        return gun.superInterval;
    }
    if (typeBull == Weapon::RAPID_SHIP && levelBull <= gun.quickensAbove) {
        return RAPID_SHIP_FIRST_INTERVAL;
    }
    return gun.interval - gun.quickening * static_cast<float>(levelBull - gun.quickensAbove);
}

void PlayerController::Shoot() {
    // A frozen gun leaves `sec` running, so it can fire as soon as it thaws.
    if (isFrozen || !IsWeaponType(typeBull)) {
        return;
    }
    shootDelay = FireInterval();
    if (sec >= shootDelay) {
        Fire(super);
        // Set to zero rather than reduced by the interval, so a long frame gives one volley and no
        // burst. It is also reset when `Fire` declines to shoot.
        sec = 0;
    }
}

void PlayerController::Fire(bool superVolley) {
    using Volley = void (PlayerController::*)(int);
    static constexpr std::array<Volley, Weapon::TYPE_COUNT> VOLLEYS{
        &PlayerController::FireRed,    &PlayerController::FireGreen, &PlayerController::FireYellow,
        &PlayerController::FireBull4,  &PlayerController::FireLaze,  &PlayerController::FireBull6,
        &PlayerController::FireBull7,  &PlayerController::FireBull8, &PlayerController::FireBull9,
        &PlayerController::FireBull10,
    };
    // Repeats the type check of `Shoot` because `Fire` is public and indexes its tables directly.
    if (!IsWeaponType(typeBull) || levelBull < 0 || levelBull > Weapon::SUPER_LEVEL) {
        return;
    }
    PlayShotSound();
    const bool siege = typeBull == Weapon::SIEGE_SHIP;
    // Ship 10 fires neither shell nor beam until its controller allows it. The sound has been
    // played by then.
    if (siege && !player->ship10Controller->isAllowAttack) {
        return;
    }
    player->FlashMuzzles();
    (this->*VOLLEYS[typeBull])(superVolley ? Weapon::SUPER_LEVEL : levelBull);
    if (siege) {
        FireLazeBull10(superVolley);
    }
}

void PlayerController::PlayShotSound() {
    const Gun& gun = GUNS[typeBull];
    // Guns without a hold-off play their clip at every volley. Ship 9 fires every 0.07 seconds but
    // restarts its clip at most every 0.651, timed by `timeplaySound`, which `OnFrame` runs down.
    if (SoundManager::GetSoundPref() != 1 || (gun.soundHoldOff > 0 && timeplaySound > 0)) {
        return;
    }
    if (gun.soundHoldOff > 0) {
        timeplaySound = gun.soundHoldOff;
    }
    mAudioSource->clip = gun.clip;
    mAudioSource->Play();
}
