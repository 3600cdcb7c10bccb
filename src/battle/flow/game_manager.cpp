// Setting a battle up, and the loop that moves it from one state to the next.
#include "battle/flow/game_manager.h"

#include <fmt/format.h>

#include "battle/flow/warm_pictures.h"
#include "battle/hud/name_boss_view.h"
#include "battle/hud/time_controller.h"
#include "battle/waves/level_manager.h"
#include "battle/waves/wave_names.h"
#include "battle/world_boss/world_boss_config.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "core/state/game_state.h"
#include "enemies/effects/zel_effect_manager.h"
#include "engine/math/random.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "player/ship/player.h"
#include "shop/analytics/analystic_manager.h"
#include "social/tournaments/tournament_handler.h"

namespace {

constexpr float FLY_OUT_SECONDS = 2.8f;
constexpr float WIN_SECONDS = 4.2f;
constexpr int WORLD_BOSS_TURN_SECONDS = 600;

// Values of `countMove`.
constexpr int SHIP_IN_PLAY = 2;
constexpr int SHIP_LEAVING = 3;

constexpr Vector2 OUT_OF_SIGHT{1000, 0};
constexpr std::string_view QUEST_ITEM = "BonusQuest";
constexpr std::string_view POOLED_TEMPLATES[] = {
    "EnemyNew",         "BullPlayer", "Rock",           "Bonus",        QUEST_ITEM,
    "BonusMini",        "Explosion",  "BullEnemy",      "EffBossHit",   "EffHitBull8",
    "EffHitBull8Skin1", "EffDie",     "EffHitBull7",    "EffHitBull10", "EffHitShield",
    "BullPlayerNew2",   "Rocket",     "RocketMiniShip", "fireball",
};

// A name that yields no object is not reported as played.
void LoadAndReport(std::string_view levelTemplate, ModePlay mode) {
    if (const SceneObject* level = Templates::Instantiate(levelTemplate)) {
        // A boss battle's boss is there from the start; a campaign's waves warm as they come.
        WarmPictures(*level);
        AnalysticManager::PlayMode(mode);
    }
}

}  // namespace

void GameManager::OnCreate() {
    current = this;
    // A battle that was left in mid-shield must not make this one unlosable.
    ItemManager::isInvi = false;
    ZelEffectManager::Init();
}

// `isTournament` must be set before this runs and stay unchanged until `OnDisable`, because both
// test it to add and remove the same handler.
void GameManager::OnEnable() {
    if (isTournament) {
        TournamentHandler::Instance().OnTournamentEvent.Add(*this, &GameManager::OnTournamentEvent);
    }
    PvPGameMonoBehaviour::OnEnable();
}

void GameManager::OnDisable() {
    // `Existing` may return null, so a handler that is already gone is simply skipped.
    if (TournamentHandler* handler = isTournament ? TournamentHandler::Existing() : nullptr) {
        handler->OnTournamentEvent.Remove(*this);
    }
    PvPGameMonoBehaviour::OnDisable();
}

// Order matters. The pools are filled and the counters, drop flags and state are reset before
// `LoadLevel`, so what the level starts finds them ready and nothing it sets is overwritten here.
void GameManager::OnFirstFrame() {
    MarkFirstPlay();
    InitSpawn();
    goldMake = 0;
    goldBossMake = 0;
    GAMESTATE::turnDropSpaceShip.fill(0);
    CheckAvaiableMini();
    // `BuildBattle` adds the ship after the manager, so the ship cannot be looked up as early as
    // `OnCreate`.
    if (const Player* ship = Scenes::FindFirst<Player>()) {
        player = ship->Object();
    }
    countSave = 0;
    if (isTournament) {
        AnalysticManager::PlayMode(ModePlay::Tourmament);
    }
    checkGameOver = false;
    timeGameOver = 0;
    ItemManager::checkDrop = false;
    ItemManager::statusFirstGame = false;
    ItemManager::isPassCampaign = false;
    percentDrop = Random::Int(0, 100);
    state = State::StartGame;
    LoadLevel();
}

// Takes one step for the current state. `StartGame` lasts a single frame, and `Playing` needs no
// step here. `GameOver` and `ShowMatchResult` are called again on each frame for as long as their
// states last, so they must bear repeated calls.
void GameManager::OnFrame() {
    if (checkGameOver) {
        timeGameOver += Time::Delta();
    }
    switch (state) {
        case State::StartGame:
            state = State::Playing;
            break;
        case State::WaitWin:
            AwaitWin();
            break;
        case State::GameOver:
            GameOver();
            break;
        case State::WinMulti:
        case State::LoseMulti:
        case State::Win4Pvp:
        case State::Lose4PvP:
            ShowMatchResult();
            break;
        default:
            break;
    }
    // Tested after the state's step and whatever the state is, but only in the world boss mode.
    // Without a time controller the turn has no limit.
    if (isBossWorld && timeController && timeController->timebonus >= WORLD_BOSS_TURN_SECONDS) {
        OutOfTime();
    }
}

void GameManager::AwaitWin() {
    sec += Time::Delta();
    if (sec >= FLY_OUT_SECONDS && countMove == SHIP_IN_PLAY) {
        countMove = SHIP_LEAVING;
    }
    if (sec >= WIN_SECONDS) {
        // Set before the call, so that a state chosen inside `Win` is not overwritten.
        state = State::Win;
        Win();
        // Cleared so that a later wait starts from zero.
        sec = 0;
    }
}

// The first flag that matches decides, so the order is the precedence when several are set.
// Campaign is the answer when none matches; `isCampaign` itself is not asked.
GamePlayMode GameManager::GetGameMode() const {
    if (fourPvP || multiPlayer) {
        return GamePlayMode::PVP;
    }
    if (bossCampaign) {
        return GamePlayMode::BossCampaign;
    }
    if (isEvent) {
        return GamePlayMode::Event;
    }
    if (isTournament) {
        return GamePlayMode::Tournament;
    }
    if (isBossWorld) {
        return GamePlayMode::BossWorld;
    }
    return endless ? GamePlayMode::Endless : GamePlayMode::Campaign;
}

// With no ship the power counts as 1.
int GameManager::GetLevelBullPlayer() const {
    return player ? player->Require<Player>().GetPower() : 1;
}

// Writes a mark only if it is not yet stored, so later battles of the same mode write nothing.
// Campaign, endless and boss campaign battles have no mark here.
void GameManager::MarkFirstPlay() const {
    const std::pair<bool, StoredFlag> marks[] = {
        {isEvent, FirstPlay::EVENT},
        {isBossWorld, FirstPlay::WORLD_BOSS},
        {isTournament, FirstPlay::TOURNAMENT},
        {multiPlayer || fourPvP, FirstPlay::PVP},
    };
    for (const auto& [isThisMode, played] : marks) {
        if (isThisMode && !played.Get()) {
            played.Set();
        }
    }
}

// Spawns one object of each template far off screen and gives it straight back, so the work of
// building it falls at the start and not in the middle of the fight. The world boss does without
// this, and events leave out the quest item.
void GameManager::InitSpawn() {
    if (isBossWorld) {
        return;
    }
    for (const std::string_view name : POOLED_TEMPLATES) {
        if (isEvent && name == QUEST_ITEM) {
            continue;
        }
        if (SceneObject* object = PoolUtils::Spawn(name, OUT_OF_SIGHT)) {
            PoolUtils::Despawn(*object);
        }
    }
}

void GameManager::CheckAvaiableMini() {
    ItemManager::countAvaiableMini = ItemManager::CountOwnedMiniShips();
}

void GameManager::HideHand() {
    if (hand) {
        hand->SetActive(false);
    }
}

void GameManager::LoadLevel() {
    // No menu sets a level for these, and the 0 that a trial leaves would make them trials too.
    if (IsTrial() && (endless || ItemManager::isSpecialMode)) {
        levelScene = 1;
    }
    // The special mode goes first because it is a global switch and can be on in a scene whose
    // manager carries the flag of another mode. The campaign branch is the fallback and also takes
    // modes with no branch of their own, such as tournaments.
    if (ItemManager::isSpecialMode) {
        LoadSpecialLevel();
    } else if (bossCampaign) {
        LoadBossLevel();
    } else if (endless) {
        BeginEndlessRun();
    } else if (isEvent) {
        LoadEventLevel();
    } else if (isBossWorld) {
        LoadBossWorld();
    } else {
        LoadCampainLevel();
    }
}

void GameManager::LoadSpecialLevel() {
    Show(ItemManager::isSpecialSkin ? fxSpecialSkin : fxSpecialMode);
    LoadAndReport(WaveNames::Mission(ItemManager::levelSpecial), ModePlay::SpecialMode);
}

void GameManager::LoadBossLevel() {
    relifeInlevel = false;
    // The difficulty takes the place where `EndlessWave::LevelName` passes its wave number.
    // `ParseBossWave` sets that to 1, so endless bosses use the templates of difficulty 1.
    LoadAndReport(WaveNames::Boss(levelScene, difficultLevelBoss), ModePlay::BossMode);
}

void GameManager::LoadEventLevel() {
    relifeInlevel = false;
    goldMake = 0;
    LoadAndReport(WaveNames::EventLevel(levelScene), ModePlay::Event);
}

// Instantiates nothing, as `BuildWorldBossScene` has built both bosses already. A boss type of 0
// chooses `boss1`, and other values choose `boss2`. The chosen boss has its pictures warmed before
// it is shown.
void GameManager::LoadBossWorld() {
    const bool isSecond = GAMESTATE::bossWorld.bossType != 0;
    if (const Ref<SceneObject>& other = isSecond ? boss1 : boss2) {
        other->SetActive(false);
    }
    const Ref<SceneObject>& boss = isSecond ? boss2 : boss1;
    if (boss) {
        WarmPictures(*boss);
    }
    Show(boss);
}

void GameManager::LoadCampainLevel() {
    relifeInlevel = false;
    // The ship loads the tutorial, at the player's first touch.
    if (!GameContext::Instance().isTutorial) {
        LoadAndReport(WaveNames::Level(levelScene), ModePlay::Camgpaign);
    }
}

// Counts as wave 1 when no level manager exists.
int GameManager::CurrentWave() {
    const LevelManager* waves = LevelManager::Existing();
    return waves ? waves->GetWave() : 1;
}

// 0 stands for no boss, when there is no banner to ask.
int GameManager::AnnouncedBoss() {
    const NameBossView* banner = NameBossView::Existing();
    return banner ? banner->levelBossNow : 0;
}

// Accepts an empty reference and does nothing, so the loaders need no test of their own for
// weather or a boss that the scene lacks.
void GameManager::Show(const Ref<SceneObject>& piece) {
    if (piece) {
        piece->SetActive(true);
    }
}

// An empty reference counts as not showing.
bool GameManager::IsShowing(const Ref<SceneObject>& piece) {
    return piece && piece->IsActiveSelf();
}
