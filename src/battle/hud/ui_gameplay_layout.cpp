/*
 * Assembles a battle's interface on one new canvas. The screen first copies the mode flags from
 * the manager and is made known to it, then the display, dialogs and popups are added around it.
 */
#include "battle/flow/game_manager.h"
#include "battle/hud/heads_up_layout.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/hud/ui_save_me.h"
#include "battle/results/results_layout.h"
#include "core/fitting/screen_fitting.h"
#include "core/screens/screens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "home/screen/ui_recommend_in_game.h"
#include "shop/wallet/gold_inapp.h"

UIGameplay& UIGameplay::Build(SceneObject& scene, GameManager& manager) {
    SceneObject& canvas = Canvas::Create(scene, "UIGameplay");
    auto& screen = canvas.Add<UIGameplay>();
    screen.isEvent = manager.isEvent;
    screen.endless = manager.endless;
    screen.bossLevel = manager.bossCampaign || manager.isTournament;
    screen.isBossWorld = manager.isBossWorld;
    manager.uiGameplayController = screen;

    AddHeadsUpDisplay(canvas, screen, manager);
    // The tutorial can be the first scene, before any menu has measured the screen.
    canvas.Add<FitScreenManager>();
    // This dereferences uiObj, so the heads-up display has to be added first.
    canvas.Add<SetUIForIphoneX>().rectGridTrans = {Widget::Of(*screen.uiObj)};
    AddResults(canvas, screen, manager);
    // World boss and PvP battles get no revive offer. ShowSaveMe returns at once when its dialog
    // is absent.
    if (!manager.isBossWorld && manager.GetGameMode() != GamePlayMode::PVP) {
        UISaveMe::Build(canvas, screen);
    }
    screen.uiRecommend = UIRecommendInGame::Build(canvas);
    GoldInapp::Build(canvas, true);
    return screen;
}
