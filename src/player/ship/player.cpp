// Which ship flies, and how it looks. Hits and lives are in player_lives.cpp.
#include "player/ship/player.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "core/widgets/image_change.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/templates.h"
#include "player/mini_ships/mini_ship_controller.h"
#include "player/ship/player_controller.h"
#include "player/ship/ship10_controller.h"
#include "player/ship/ship_model.h"
#include "player/weapons/line_based_laser.h"
#include "player/weapons/weapon_rules.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"

namespace {

// Nearly 28 hours, so that the countdown does not end the loan.
constexpr float WHOLE_BATTLE_SECONDS = 100000;

/// By weapon type, then skin.
constexpr std::array<std::array<int, 4>, Weapon::TYPE_COUNT> PVP_PICTURES{{
    {0, 17, 9, 10},
    {1, 11, 1, 1},
    {2, 12, 2, 2},
    {3, 15, 3, 3},
    {4, 13, 16, 4},
    {5, 5, 5, 5},
    {6, 14, 6, 6},
    {7, 7, 7, 7},
    {8, 8, 8, 8},
    {18, 18, 18, 18},
}};

// Forces a type into the range of the tables and model lists, so -1 becomes 0.
int ValidType(int type) {
    return std::clamp(type, 0, Weapon::TYPE_COUNT - 1);
}

/// These battles always start with ship 1, and take no spare life.
bool AllowsBoosters(const GameManager& battle) {
    return !battle.bossCampaign && !battle.multiPlayer && !battle.fourPvP && !battle.isEvent;
}

// Sets the counts instead of adding to them, so taking the loan back leaves both at zero.
void LendTutorialBoosters(bool lent) {
    ItemManager::powerUp = ItemManager::superPower = lent;
    ItemManager::numPower = ItemManager::numSuper = lent ? 1 : 0;
}

}  // namespace

// A profile that has neither key is not a new one: start-up writes both.
bool Player::IsFirstToutorial() {
    return !Progress::TUTORIAL_PASSED.GetOr(true) && Progress::LEVEL.GetOr(1) == 0;
}

void Player::PassFirstToutorial() {
    LendTutorialBoosters(false);
    Progress::SetLevel(1);
    Progress::TUTORIAL_PASSED.Set();
}

// Type 4 with skin 2 gives 16 for two players, and 17 otherwise, where the pictures are numbered
// one higher. An unknown type counts as picture 0, and a skin outside 1 to 3 as skin 0.
int Player::GetPvPShipImageIndex(int typeSpaceShip, int skill, bool twoPlayer) {
    const bool known = typeSpaceShip == ValidType(typeSpaceShip);
    const int index = known ? PVP_PICTURES[typeSpaceShip][skill >= 1 && skill <= 3 ? skill : 0] : 0;
    return twoPlayer ? index : index + 1;
}

int Player::GetPower() const {
    return playerCtrl->levelBull;
}

int Player::GetTypeShip() const {
    return playerCtrl->typeBull;
}

void Player::OnCreate() {
    mInstance = this;
    if (GameContext::Instance().isTutorial) {
        LendTutorialBoosters(true);
    }
    Progress::TUTORIAL_PASSED.Set();
}

void Player::OnFirstFrame() {
    endless = GameManager::Instance()->endless;
    TakeStartShip();
    savePosition = Object().LocalPosition();
    TakeSpareLife();
    playerCtrl->LevelBullUp(Cards::Level(Cards::POWER));
}

// The type comes from the start-ship booster unless special mode or the trial battle names
// another. Those two count ships from 1, hence the subtraction, and a shipTryNow of 0 means that
// there is none. The clamped result is also left in the battle's startShip.
void Player::TakeStartShip() {
    GameManager& battle = *GameManager::Instance();
    int type = ItemManager::startShip;
    if (ItemManager::isSpecialMode) {
        for (int ship = 1; !ItemManager::isSpecialSkin && ship <= Hangar::SHIP_COUNT; ++ship) {
            ItemManager::SetWornSkin(ship, 0);
        }
        type = ItemManager::levelSpecial - 1;
    } else if (battle.isCampaign && GameManager::levelScene == 0 && ItemManager::shipTryNow != 0) {
        type = ItemManager::shipTryNow - 1;
    }
    type = battle.startShip = ValidType(type);
    // Leaves before ItemManager::startShip is cleared, so a chosen booster is not used up in a
    // battle that does not take it.
    if (!AllowsBoosters(battle)) {
        ChangePlayer(GetTypeShip());
        return;
    }
    if (type != 0 && GameManager::levelScene != 0) {
        AchivermentManager::CountBoosterUse();
    }
    playerCtrl->UpdateLevelBull(type);
    ChangePlayer(type);
    if (type != 0) {
        DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER,
                                      IDDailyQuest::SELECT_SPACESHIP_START_3_TIME);
    }
    // Does nothing when no mini ship is on trial, because ChangeMiniShip ignores 0.
    ChangeMiniShip(ItemManager::miniShipTryNow);
    ItemManager::startShip = 0;
}

void Player::TakeSpareLife() {
    // The answer is written back, so later readers of the flag also see that this battle has no
    // spare life.
    ItemManager::life = ItemManager::life && AllowsBoosters(*GameManager::Instance());
    if (ItemManager::life) {
        ShowSafeZone(true);
        AchivermentManager::CountBoosterUse();
    }
}

// Changes the model, its skin, its beams and some shield state, but not the type in playerCtrl,
// which the callers look after. Every model goes off before one comes on, so two never show
// together.
void Player::ChangePlayer(int type) {
    type = ValidType(type);
    for (const Ref<SceneObject>& model : playerType) {
        model->SetActive(false);
    }
    playerType[type]->SetActive(true);
    if (auto* skins = playerType[type]->Get<ImageChange>()) {
        // Skins are looked up by ship number, which counts from 1, while types count from 0.
        skins->ChangeAll(Weapon::Skin(type + 1), false);
    }
    // The flame ship returns early, so the resetting of the shield state at the end applies only
    // to the other ships.
    if (type == Weapon::FLAME_SHIP) {
        playerCtrl->isFireSheildStart = false;
        SetLevelLaze9(false);
        return;
    }
    if (type == Weapon::LASER_SHIP) {
        SetLevelLaze(false);
    } else if (type == Weapon::SIEGE_SHIP) {
        SetLevelLaze10(false);
    }
    safeLifeShieldBomb = false;
    playerCtrl->CancelPrepareSheild();
}

void Player::SetShip(int type, int level) {
    // Type and level go in before ChangePlayer, which sizes the beams by the power that playerCtrl
    // holds.
    playerCtrl->typeBull = ValidType(type);
    playerCtrl->DownBull(level);
    ChangePlayer(type);
    if (GetTypeShip() == Weapon::SIEGE_SHIP &&
        EndlessSave::SHIP10_STATE.Get() == Ship10Controller::SAVED_AS_REBORN) {
        ship10Controller->ChangeLife();
    }
}

// Anything outside the known numbers is ignored, so 0 leaves the present mini ships as they are.
void Player::ChangeMiniShip(int type) {
    if (type < 1 || type > Hangar::MINI_SHIP_COUNT) {
        return;
    }
    for (const Ref<SceneObject>& each : miniShip) {
        each->SetActive(false);
    }
    // Activation must come before the two settings below: OnEnable works out its own timeLife and
    // would overwrite the loan. Switching off in the loop above likewise clears posOrder.
    miniShip[type - 1]->SetActive(true);
    auto& lent = miniShip[type - 1]->Require<MiniShipController>();
    lent.posOrder = 1;
    lent.timeLife = WHOLE_BATTLE_SECONDS;
}

// Passes true to RefreshBeams so that the beams take their full look whatever playerCtrl->super
// says at that moment.
void Player::SuperPower() {
    playerCtrl->StartSuper();
    ShowSuperWings(true);
    RefreshBeams(true);
}

// On every model, so that the wings survive a change of ship.
void Player::ShowSuperWings(bool shown) {
    for (const Ref<SceneObject>& model : playerType) {
        model->Require<ShipModel>().superWings->SetActive(shown);
    }
}

void Player::FlashMuzzles() {
    playerType.at(GetTypeShip())->Require<ShipModel>().FlashMuzzles();
}

void Player::SpawEffectTakeBonus() {
    Templates::Instantiate(exTakeBonus, &Object());
}

// Only the laser and siege ships have beams to refresh here; for others it does nothing.
void Player::RefreshBeams(bool sp) {
    if (GetTypeShip() == Weapon::LASER_SHIP) {
        SetLevelLaze(sp);
    } else if (GetTypeShip() == Weapon::SIEGE_SHIP) {
        SetLevelLaze10(sp);
    }
}

// Either the argument or the running super state is enough for the top level; otherwise it is the
// plain power.
int Player::LookLevel(bool sp) const {
    return sp || playerCtrl->super ? Weapon::SUPER_LEVEL : GetPower();
}

// The skin indexes both laserSkills and lazeMain, so the two lists must keep the same order. At
// power 4 the width is 0.6 + 0.3 = 0.9, or 1.1 for skin 1.
void Player::SetLevelLaze(bool sp) {
    const int skin = Weapon::Skin(Weapon::LASER_SHIP + 1);
    for (int i = 0; i < std::ssize(laserSkills); ++i) {
        laserSkills[i]->SetActive(i == skin);
    }
    const float growth = 0.15f * static_cast<float>(LookLevel(sp));
    DressBeam(*lazeMain[skin], growth + (skin == 1 ? 0.5f : 0.3f), sp);
}

// Both beams get the same width, 1.0 at power 4.
void Player::SetLevelLaze10(bool sp) {
    const float width = 0.1f * static_cast<float>(LookLevel(sp)) + 0.6f;
    DressBeam(*lazeMainLeft10, width, sp);
    DressBeam(*lazeMainRight10, width, sp);
}

// Sets the width it is given, then the arc and the look by level. Power 5 gives an arc of 0.25 to
// either side, and the super look 0.15 + 0.22 = 0.37.
void Player::DressBeam(LineRenderer& beam, float width, bool sp) const {
    beam.SetWidth(width);
    constexpr int SUPER_LOOK = 11;
    const int level = sp || playerCtrl->super ? SUPER_LOOK : GetPower();
    const float band = 0.15f + 0.02f * static_cast<float>(level);
    auto& laser = beam.Object().Require<Lasko::LineBasedLaser>();
    laser.SetArcY(-band, band);
    laser.ActiveSubList(level);
}

// Power 4 gives a width of 0.8 and a head scale of 1.5. With sp the width is a fixed 1.4, and the
// head 2.1.
void Player::SetLevelLaze9(bool sp) {
    const float width = sp ? 1.4f : 0.075f * static_cast<float>(LookLevel(sp)) + 0.5f;
    // Only the width changes; the flame keeps the length it has at the moment.
    ship9MainFire->SetLocalScale({width, ship9MainFire->LocalScale().y});
    ship9HeadFire->SetLocalScale(width + 0.7f);
}
