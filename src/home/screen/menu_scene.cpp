/*
 * Builds the parts in order of need: the router comes before the back button that calls it, and
 * `screen` and `corner` are separate boxes so that both can be fitted below a notch.
 */
#include "home/screen/menu_scene.h"

#include "core/fitting/screen_fitting.h"
#include "core/screens/screens.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/wallet/gold_inapp.h"

MenuScene AddMenuScene(SceneObject& scene, int backType, std::string_view place) {
    SceneObject& canvas = AddMenuCanvas(scene, place);
    auto& router = scene.AddChild("BackKey").Add<EventBackButton>();
    router.type = backType;

    SceneObject& screen = Kit::AddBox(canvas, "screen");
    SceneObject& corner = Kit::AddBox(canvas, "corner");
    canvas.Add<SetUIForIphoneX>().rectGridTrans = {Widget::Of(screen), Widget::Of(corner)};
    Button* btnBack = nullptr;
    // The home scene keeps its router for the back key but gets no button, so callers must expect
    // a null `btnBack` there.
    if (backType != BackType::HOME) {
        btnBack = &Kit::AddBackButton(corner);
        btnBack->onClick.Add(router, &EventBackButton::HandlerClick);
    }
    GoldInapp::Build(canvas, false);
    UIRewardAll::Build(scene);
    return {canvas, screen, btnBack};
}
