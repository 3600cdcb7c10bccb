// What the overlay does to a running battle: its settings at the start, and its buttons.
#include <cmath>

#include "battle/flow/camera_follow.h"
#include "battle/flow/game_manager.h"
#include "battle/items/item_in_game_play.h"
#include "core/inventory/item_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/clip_names.h"
#include "devtools/overlay/debug_keys.h"
#include "devtools/overlay/zel_debug_hotkey.h"
#include "enemies/basic/enemy.h"
#include "enemies/modular/zel_boss_controller.h"
#include "enemies/stones/stone.h"
#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/ship/power_controller.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/room/room_manager.h"

bool ZelDebugHotkey::IsPlaying() {
    return GameManager::state == GameManager::State::Playing;
}

// Runs from OnFrame until the battle has a player, then applies the stored settings once.
// OnSceneLoaded clears the flag for the next battle.
void ZelDebugHotkey::ApplyBattleSettings() {
    if (!isGameScene || isGameSettingSet || !Player::Instance()) {
        return;
    }
    isGameSettingSet = true;
    const bool canBeHit = DebugKeys::HIT_BOX.Get() > 0;
    // The silent call skips SetHitbox, which would write the profile again, so the ship's flag is
    // set directly below.
    toggleHitBox->SetOnSilently(canBeHit);
    Player::Instance()->canDie = canBeHit;
    // As if the tester had moved them, so that their handlers run too.
    sliderBulletLevel->SetValue(static_cast<float>(DebugKeys::BULLET_LEVEL.Get()));
    // A slider that already stands at the stored level calls no handler, so the level is also
    // given to the ship here. The text shows the level that the ship ended up with.
    if (const Ref<PlayerController> ship = PlayerController::Instance()) {
        ship->DownBull(static_cast<int>(std::floor(sliderBulletLevel->Value())));
        txtBulletLevel->SetText(std::to_string(ship->levelBull));
    }
    ApplyStoredGun();
    UpdateSliderTimeScale();
}

void ZelDebugHotkey::ApplyStoredGun() {
    const int type = DebugKeys::GUN_TYPE.Get();
    // The slider would hold a type past its end at super mode.
    if (type < 0 || type > SUPER_TYPE) {
        return;
    }
    // Types are stored from 0 and shown from 1: type 4 stands at 5.
    const auto value = static_cast<float>(type + 1);
    // The overlay outlives the battle, so its slider may already stand at the stored gun, and a
    // slider that does not move tells no one: the next battle's ship would keep its own gun.
    const Ref<PlayerController> ship = PlayerController::Instance();
    const bool standsThere = sliderGunType->Value() == value;
    // Calls the handler by hand only when a choice is stored and the ship's gun differs from it.
    // With the same gun, SetPlayerBonus would take the call as a request to raise the bullet
    // level.
    if (standsThere && DebugKeys::GUN_TYPE.Exists() && ship && ship->typeBull != type) {
        OnSetGunType(value);
        return;
    }
    // Moving the slider runs OnSetGunType, which equips the gun.
    sliderGunType->SetValue(value);
}

void ZelDebugHotkey::KillBoss() {
    if (!IsPlaying()) {
        return;
    }
    if (const Ref<ZelBossController> boss = ZelBossController::instance) {
        boss->KillCurrentPhase();
    }
}

void ZelDebugHotkey::DropBomb() {
    if (!IsPlaying()) {
        return;
    }
    Log::Info("Bomb");
    SoundManager::Instance().PlaySoundFx(ClipNames::SOUND_BOMB);
    if (CameraFollow* camera = Scenes::FindFirst<CameraFollow>()) {
        camera->ShakeCamera();
    }
    for (Enemy* enemy : Scenes::FindAll<Enemy>()) {
        // Enemies marked as bosses are left out of the blast; the modular boss loses its current
        // phase through KillBoss below.
        if (!enemy->boss) {
            enemy->TakeDame(BOMB_DAMAGE);
        }
    }
    for (Stone* stone : Scenes::FindAll<Stone>()) {
        stone->TakeDame(BOMB_DAMAGE);
    }
    // KillBoss checks the battle's state again, so it does nothing if the deaths above have ended
    // play.
    KillBoss();
}

void ZelDebugHotkey::Shield() {
    // The flag also serves as a guard: while the ship is invulnerable, from whatever source,
    // another press neither restarts nor extends the time.
    if (!IsPlaying() || ItemManager::isInvi) {
        return;
    }
    Log::Info("Shield");
    Ref<SceneObject> shield;
    if (ItemInGamePlay* items = ItemInGamePlay::Existing()) {
        // The shield's picture is optional. Without it the ship is still invulnerable for the full
        // time.
        shield = items->objShied;
    }
    if (shield) {
        shield->SetActive(true);
    }
    ItemManager::isInvi = true;
    // The overlay outlives the battle, so this can run after the shield's scene has gone. Hence
    // the second check of the reference, while the shared flag is cleared either way.
    Schedule("shield", SHIELD_SECONDS, [shield] {
        ItemManager::isInvi = false;
        if (shield) {
            shield->SetActive(false);
        }
    });
}

void ZelDebugHotkey::SetHitbox(bool isOn) {
    // Changes the ship if there is one, and stores the choice in any case for ApplyBattleSettings
    // to use in the next battle.
    if (const Ref<Player> ship = Player::Instance()) {
        ship->canDie = isOn;
    }
    DebugKeys::HIT_BOX.Set(isOn ? 1 : 0);
}

void ZelDebugHotkey::OnSetBulletLevel(float value) {
    const auto level = static_cast<int>(std::floor(value));
    // Stored before the ship is looked for, so a choice made without one still counts later. What
    // is stored is the level asked for, while the text shows the one the ship accepted.
    DebugKeys::BULLET_LEVEL.Set(level);
    const Ref<PlayerController> ship = PlayerController::Instance();
    if (!ship) {
        return;
    }
    // Weapons look their volleys up by level, so it goes through the ship's own limits.
    ship->DownBull(level);
    PowerController::Refresh();
    txtBulletLevel->SetText(std::to_string(ship->levelBull));
}

void ZelDebugHotkey::OnSetGunType(float value) {
    // Slider positions 1 to 12 become types 0 to 11; anything outside is dropped and not stored.
    const auto type = static_cast<int>(std::floor(value - 1));
    if (type < 0 || type > SUPER_TYPE) {
        return;
    }
    DebugKeys::GUN_TYPE.Set(type);
    if (PlayerController::Instance()) {
        SetPlayerBonus(type);
    }
}

// Gives the ship what a gun type stands for, then refreshes its power, sound and effect. Needs
// both the controller and the player, and does nothing if either is absent.
void ZelDebugHotkey::SetPlayerBonus(int type) {
    const Ref<PlayerController> controller = PlayerController::Instance();
    const Ref<Player> ship = Player::Instance();
    if (!controller || !ship || type < 0 || type > SUPER_TYPE) {
        return;
    }
    // Choosing the gun already in use acts like type 10: on a ship with gun 3, type 3 raises the
    // bullet level by one instead of changing ships.
    if (type == BULLET_UP_TYPE || type == controller->typeBull) {
        controller->LevelBullUp(1);
    } else if (type == SUPER_TYPE) {
        ship->SuperPower();
    } else {
        controller->UpdateLevelBull(type);
        ship->ChangePlayer(type);
        const GameManager* battle = GameManager::Instance().Get();
        if (battle && (battle->multiPlayer || battle->fourPvP)) {
            // A reference, so the shared player data keeps the new ship as well as the event
            // carrying it. The fields are filled in before the event is fired, and `ownedShip`
            // counts from 1.
            PvPPlayerData& own = PvPGameManager::playerData;
            own.ownedShip = type + 1;
            own.shipSkill = RoomManager::GetSkillSpaceShip(type);
            PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::GameDataChange, own);
        }
    }
    PowerController::Refresh();
    SoundManager::Instance().PlaySoundFx(ClipNames::SOUND_COIN);
    ship->SpawEffectTakeBonus();
    // Comes after the branches above, which may have changed the bullet level, so that the
    // tester's stored level has the last word.
    if (DebugKeys::BULLET_LEVEL.Exists()) {
        controller->DownBull(DebugKeys::BULLET_LEVEL.Get());
    }
    txtBulletLevel->SetText(std::to_string(controller->levelBull));
}
