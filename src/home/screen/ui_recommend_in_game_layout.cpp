#include "engine/scene/scene_object.h"
#include "home/screen/ui_recommend_in_game.h"

// PENDING
UIRecommendInGame& UIRecommendInGame::Build(SceneObject& canvas) {
    UIRecommendInGame& view = canvas.AddChild("Recommend").Add<UIRecommendInGame>();
    view.panelRecommend = view.Object().AddInactiveChild("Panel");
    return view;
}
