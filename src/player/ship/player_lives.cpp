// Immunity, hits, lives, death and revival.
#include <string>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "core/sound/sound_manager.h"
#include "core/state/clip_names.h"
#include "devtools/overlay/zel_debug_hotkey.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "kit/layers.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/ship/power_controller.h"
#include "player/ship/ship10_controller.h"
#include "player/ship/ship_phase.h"
#include "player/weapons/weapon_rules.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/protocol/pvp_game_flow_handler.h"

namespace {

using State = GameManager::State;

constexpr float IMMUNE_SECONDS = 2;
constexpr float SAFE_ZONE_SECONDS = 3;
constexpr float SHIELD_SECONDS = 4;
constexpr float TUTORIAL_RESPAWN_SECONDS = 1;

bool IsTutorial() {
    return GameContext::Instance().isTutorial;
}

bool IsMatch() {
    return GameManager::Instance()->GetGameMode() == GamePlayMode::PVP;
}

bool IsBattleWon() {
    const State state = GameManager::state;
    return state == State::WaitWin || state == State::Win || state == State::WinMulti ||
           state == State::Win4Pvp;
}

void PlayExplosionSound() {
    SoundManager::Instance().PlaySoundFx(ClipNames::SOUND_EXPLOSE1);
}

}  // namespace

// The countdown started by Relife. EndSafeZoneLater reads fade to decide whether the safe-zone
// picture may go yet.
void Player::OnFrame() {
    if (fade) {
        fadeTime -= Time::Delta();
        fade = fadeTime > 0;
    }
}

// A short immunity without a picture of its own. It ends through DeactiveShield, which also puts
// shield 8 away. Call it after ActiveSafeZone, which would cancel the scheduled end.
void Player::Invisiable() {
    safeLife = true;
    Schedule("DeactiveShield", IMMUNE_SECONDS, [this] { DeactiveShield(); });
}

void Player::DeactiveShield() {
    safeSpaceShip8->SetActive(false);
    safeLife = false;
}

void Player::ActiveShield() {
    // checkActive stays set for the whole cooldown, not just while the shield is up. The cooldown
    // starts with the shield, so a 14 second one leaves 10 seconds bare after the 4 shielded ones.
    if (checkActive) {
        return;
    }
    Log::Info("Shield 8 Active");
    safeSpaceShip8->SetActive(true);
    Schedule("DeactiveShield", SHIELD_SECONDS, [this] { DeactiveShield(); });
    Start(CoolShieldDown(static_cast<float>(Random::Int(14, 22))));
    checkActive = safeLife = true;
}

Sequence Player::CoolShieldDown(float cooldownShield8) {
    co_await Seconds(cooldownShield8);
    checkActive = false;
}

// The common start of every longer immunity. It drops all scheduled calls, so an earlier
// DeactiveShield cannot end the new immunity early. Callers must therefore schedule their own
// follow-ups after this call, as Relife and SpendLife do.
void Player::ActiveSafeZone() {
    safeLife = true;
    CancelAllScheduled();
    Log::Info("Active");
    ShowSafeZone(true);
    // The timer is a sequence and not a scheduled call, so it is stopped by itself. Otherwise an
    // older one would end the new zone too soon.
    safeZoneTimer.Stop();
    safeZoneTimer = Start(EndSafeZoneLater());
}

Sequence Player::EndSafeZoneLater() {
    co_await Seconds(SAFE_ZONE_SECONDS);
    // While a relife's fade is still running the picture stays, and ReCheck takes it down.
    ShowSafeZone(fade);
    safeLife = false;
    Log::Info("DeActive");
}

void Player::ReCheck() {
    ShowSafeZone(false);
}

void Player::ShowSafeZone(bool shown) {
    if (!safeZone) {
        Log::Error("safeZone nullllllllllllllllll");
        return;
    }
    safeZone->SetActive(shown);
}

bool Player::IsImmune() const {
    return isDie || safeLife || safeLifeShieldBomb || ItemManager::isInvi || IsBattleWon();
}

// A touch that begins during immunity is dropped here and not kept for later. With canDie off, a
// hit shows its explosion and is counted but costs nothing.
void Player::OnOverlapEnter(Collider& other) {
    if (!other.HasTag(Tag::HOSTILE) || IsImmune()) {
        return;
    }
    if (canDie) {
        TakeHit();
    } else {
        ShowSparedHit();
    }
}

void Player::ShowSparedHit() {
    // One explosion is kept and replayed. A new one is made only when the reference is empty.
    if (!objExp) {
        objExp = Templates::Instantiate(explo, Object().Position());
    }
    objExp->SetPosition(Object().Position());
    objExp->GetInChildren<ParticleEmitter>()->Play();
    PlayExplosionSound();
    CountDeathOnOverlay();
}

void Player::CountDeathOnOverlay() {
    if (ZelDebugHotkey::instance) {
        Text& deaths = *ZelDebugHotkey::instance->txtDeaths;
        // The label's own text is the counter. A text that does not start with a number reads as
        // 0, so the first hit shows 1.
        deaths.SetText(std::to_string(std::atoi(deaths.GetText().c_str()) + 1));
    }
}

// Defences are tried in a fixed order: the life item, ship 10's second life, then a counted life.
// The ship dies when none of them holds.
void Player::TakeHit() {
    CountDeathOnOverlay();
    playerCtrl->isFireSheildStart = false;
    if (ItemManager::life && !IsTutorial()) {
        ShowSafeZone(false);
        ItemManager::life = false;
        Invisiable();
        return;
    }
    const bool spendsLife = endless && HasLifeLeft();
    // The life item can still be set here only in the tutorial, where it is not spent and keeps
    // ship 10 from transforming. Endless play also needs a life left for the transformation,
    // though it does not use one up.
    const bool mayRelife = !ItemManager::life && (spendsLife || !endless);
    if (mayRelife && TryShip10Relife()) {
        return;
    }
    if (IsTutorial()) {
        DieOnTutorial();
    } else if (!spendsLife || !SpendLife()) {
        // Reached with no life to spend, or when SpendLife has just used the last one.
        Die();
    }
}

bool Player::HasLifeLeft() const {
    return GameManager::Instance()->endlessLife > 0 ||
           (IsMatch() && PvPGameManager::playerData.life >= 1);
}

// Returns true when the transformation has absorbed the hit, so the caller must do nothing more.
// On false the hit still has to be paid for.
bool Player::TryShip10Relife() {
    if (GetTypeShip() != Weapon::SIEGE_SHIP) {
        return false;
    }
    ship10Controller->DisableSkill();
    if (ship10Controller->isRelife) {
        if (endless) {
            // The old sequences must end first, or two of them would launch balls side by side.
            ship10Controller->StopSkill();
            ship10Controller->ReStartSkill();
        }
        return false;
    }
    // Tournaments and matches count lives too, but have no saved run.
    if (GameManager::Instance()->GetGameMode() == GamePlayMode::Endless) {
        EndlessSave::SHIP10_STATE.Set(Ship10Controller::SAVED_AS_REBORN);
    }
    ship10Controller->ChangeLife();
    ActiveSafeZone();
    return true;
}

// Takes one life and returns whether any remain. In a match, a life of 2 becomes 1 and gives true;
// a life of 1 becomes 0 and gives false, and TakeHit then calls Die.
bool Player::SpendLife() {
    GameManager& battle = *GameManager::Instance();
    PvPPlayerData& record = PvPGameManager::playerData;
    ActiveSafeZone();
    if (IsMatch()) {
        --record.life;
        PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::GameDataChange, record);
    } else {
        battle.LoseLife();
        battle.SaveLife();
    }
    Explode();
    HalveLevel();
    Invisiable();
    if ((IsMatch() ? record.life : battle.endlessLife) > 0) {
        return true;
    }
    // Die leaves the state alone in endless play, so the end of a solo run is set here.
    if (!battle.multiPlayer && !battle.fourPvP) {
        GameManager::state = State::GameOver;
    }
    return false;
}

void Player::HalveLevel() {
    // The argument is about half the current power, less one: a power of 9 passes 4, and 7 passes
    // 3.
    playerCtrl->DownBull((GetPower() + 1) / 2 - 1);
    RefreshBeams(false);
    PowerController::Refresh();
}

void Player::Explode() {
    PlayExplosionSound();
    Templates::Instantiate(explo, Object().Position());
}

void Player::Die() {
    const GameManager& battle = *GameManager::Instance();
    Explode();
    // Keeps IsImmune true until Relife clears it.
    isDie = true;
    Object().SetActive(false);
    playerCtrl->BreakFrozen();
    if (battle.multiPlayer || battle.fourPvP) {
        PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::Death);
    }
    if (!endless && !battle.fourPvP) {
        GameManager::state = State::GameOver;
    }
}

void Player::Relife() {
    playerCtrl->SetDefaut();
    playerCtrl->BreakFrozen();
    // Shield 8 may be used again at once, even if its cooldown had not run out.
    checkActive = false;
    ActiveSafeZone();
    fade = true;
    fadeTime = SAFE_ZONE_SECONDS;
    // Must follow ActiveSafeZone, which cancels scheduled calls.
    Schedule("ReCheck", SAFE_ZONE_SECONDS, [this] { ReCheck(); });
    isDie = false;
    PowerController::Refresh();
}

// A tutorial death costs no life and leaves isDie and the game state untouched. The return relies
// on scheduled calls still running while the object is switched off.
void Player::DieOnTutorial() {
    Explode();
    Object().SetActive(false);
    Schedule("RealiveOnTutorial", TUTORIAL_RESPAWN_SECONDS, [this] { RealiveOnTutorial(); });
}

void Player::RealiveOnTutorial() {
    Object().SetLocalPosition(savePosition);
    GameManager::Instance()->countMove = ShipPhase::PLAYING;
    Object().SetActive(true);
    playerCtrl->BreakFrozen();
    ActiveSafeZone();
}

// Spends a life from the match record directly, without asking HasLifeLeft. At zero it switches
// the ship off itself and does not go through Die, so neither the game state changes nor a death
// event is sent from here.
void Player::DieInEndless() {
    if (IsTutorial()) {
        DieOnTutorial();
        return;
    }
    ActiveSafeZone();
    --PvPGameManager::playerData.life;
    GameManager::Instance()->SaveLife();
    Explode();
    HalveLevel();
    Invisiable();
    if (PvPGameManager::playerData.life <= 0) {
        isDie = true;
        playerCtrl->BreakFrozen();
        Object().SetActive(false);
    }
}

void Player::EndLife2() {
    if (endless) {
        ShowSafeZone(false);
    }
    Object().Require<Collider>().SetEnabled(true);
}
