/*
 * Shows the hull of the recommended ship and takes a click to the `Upgrade` scene.
 */
#include "home/screen/ui_recommend_in_game.h"

#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "kit/ship_portrait.h"

void UIRecommendInGame::OnFirstFrame() {
    btnRecommend->onClick.Add(*this, &UIRecommendInGame::ClickRecommend);
}

void UIRecommendInGame::ShowRecommend(int indexShip) {
    panelRecommend->SetActive(true);
    iconRecommend->sprite = ShipArt::Hull(indexShip);
    // Hulls may differ in size, so the picture is resized after each change of sprite.
    iconRecommend->SetNativeSize();
}

void UIRecommendInGame::ClickRecommend() {
    PlayClick();
    WaitScene::Instance().LoadScene("Upgrade");
}
