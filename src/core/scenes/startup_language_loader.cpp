/*
 * Leads from the start-up scene to the tutorial battle or to Home. Creation sets the frame rate
 * and may warm Home's sprites; the first frame starts a sequence that checks the text table once a
 * frame. Once that is ready, the order matters: the tutorial flag, then the managers, then the
 * scene.
 */
#include "core/scenes/startup_language_loader.h"

#include "core/inventory/item_manager.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/game_context.h"
#include "engine/platform/device.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "home/home_builders.h"
#include "player/ship/player.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"

namespace Localization {

void StartupLanguageLoader::OnCreate() {
    Device::SetTargetFrameRate(Time::STEPS_PER_SECOND);
    // Decoded while the text table loads; Home's first frame would otherwise wait for its pages.
    if (!Player::IsFirstToutorial()) {
        // Skipped when the tutorial is due, because the battle is then loaded first and not Home.
        Display::Warm(HomeSprites());
    }
}

void StartupLanguageLoader::OnFirstFrame() {
    Start(StartWhenReady());
}

Sequence StartupLanguageLoader::StartWhenReady() {
    while (!LocalizationManager::Instance().GetIsReady()) {
        co_await NextFrame();
    }
    // Asked once, so that the stored flag and the chosen scene cannot disagree.
    const bool isTutorial = Player::IsFirstToutorial();
    GameContext::Instance().isTutorial = isTutorial;
    // Enabled after the flag is stored, so that a manager that reads it on being enabled finds
    // this run's value.
    achivermentManager->SetEnabled(true);
    itemManager->SetEnabled(true);
    dailyQuestManager->SetEnabled(true);
    Scenes::Load(isTutorial ? "Level" : "Home");
}

}  // namespace Localization
