/*
 * Builds the recommendation panel and hands its parts to the component that drives it.
 */
#include "core/screens/screens.h"
#include "home/screen/ui_recommend_in_game.h"

UIRecommendInGame& UIRecommendInGame::Build(SceneObject& canvas) {
    auto& view = Kit::AddBox(canvas, "Recommend").Add<UIRecommendInGame>();
    SceneObject& panel =
        Kit::AddPanel(view.Object(), "panelRecommend", Spot::Bottom(0, 20, 600, 140));
    // Only the panel is hidden. The component sits on the parent, which stays active, so its first
    // frame can wire the button before the panel is shown.
    panel.SetActive(false);
    view.panelRecommend = panel;
    view.iconRecommend =
        Kit::AddPicture(panel, "icon", Spot::Left(20, 0, 120, 120), ShipArt::Hull(1));
    // `ShowRecommend` resets the picture's size, so the shrinking is done by scale.
    view.iconRecommend->Object().SetLocalScale(0.65f);
    Kit::AddLabel(panel, "caption", Spot::Left(150, 0, 210, 100), Words("home_recommended"));
    view.btnRecommend =
        Kit::AddButton(panel, "btnRecommend", Spot::Right(-20, 0, 210, 88), Words("title_upgrade"));
    return view;
}
