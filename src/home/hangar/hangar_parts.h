// The pieces and measures that the hangar's three views (ships, skins, mini ships) have in common,
// so that switching between them moves nothing but the craft.
#pragma once

#include <vector>

#include "core/screens/screens.h"

class IconPickUpgrade;
class UIUpgradeShip;

namespace HangarParts {

inline constexpr float WIDTH = 672;
inline constexpr float HALF_WIDTH = 329;
inline constexpr float PICKER_HEIGHT = 132;
inline constexpr float DESK_HEIGHT = 236;
inline constexpr std::string_view LIT_PIP = "ui/pip_on";

/// The room between the tabs and the desk, where the craft floats.
SceneObject& AddStage(SceneObject& view);
/// The band above the picker, where things are bought.
SceneObject& AddDesk(SceneObject& view, std::string_view name);
Spot CraftSpot();
Text& AddName(SceneObject& stage, std::string_view name);
std::vector<Ref<Image>> AddStarRow(SceneObject& stage);
/// -1 is the left one.
Button& AddArrow(SceneObject& stage, std::string_view name, int side);
Button& AddTryButton(SceneObject& stage, std::string_view name);
std::vector<Ref<Image>> AddPips(SceneObject& parent, const Spot& spot, int count);
/// A card that shows a craft and lights up through its `ImageChange`.
Button& AddPickerButton(SceneObject& parent, std::string_view name, const Spot& spot, Sprite craft,
                        bool selected);
/// A button with its words in its upper half, leaving the lower for prices.
Button& AddPriceButton(SceneObject& parent, std::string_view name, const Spot& spot,
                       const Caption& words, Tone tone);
/// One price on such a button, `x` from its middle.
Text& AddPrice(Button& button, Sprite icon, float x = 0, float width = 240);

void BuildShipView(SceneObject& view, IconPickUpgrade& screen, UIUpgradeShip& host);
void BuildSkinViews(SceneObject& view, IconPickUpgrade& screen, UIUpgradeShip& host);
void BuildMiniShipView(SceneObject& view, UIUpgradeShip& host);

}  // namespace HangarParts
