#include "engine/scene/scene_object.h"
#include "shop/wallet/gold_inapp.h"

// PENDING
GoldInapp& GoldInapp::Build(SceneObject& canvas, bool inBattle) {
    GoldInapp& bar = canvas.AddChild("TopBar").Add<GoldInapp>();
    bar.inGame = inBattle;
    return bar;
}
