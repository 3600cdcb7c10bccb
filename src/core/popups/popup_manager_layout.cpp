/*
 * Builds the manager's object tree: a canvas with two dim panels, and above them the box that
 * holds the popups and their overlay.
 */
#include "core/core_builders.h"
#include "core/popups/popup_manager.h"
#include "core/screens/screens.h"
#include "core/widgets/appearance.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float DIM_FADE_SECONDS = 0.15f;

SceneObject& AddDim(SceneObject& parent, std::string_view name) {
    SceneObject& dim = Kit::AddDimmer(parent, name).Object();
    // Starts off; the manager or a screen switches it on when it is needed.
    dim.SetActive(false);
    return dim;
}

}  // namespace

void BuildPopupManager(SceneObject& root) {
    auto& manager = root.Add<ZembraAPI::PopupManager>();
    SceneObject& canvas = Canvas::Create(root, "canvas");
    // `PopupManager::OnCreate` reads the draw order through `canvas`, so both must be set before
    // it runs.
    canvas.drawOrder = DrawLayer::POPUPS;
    manager.canvas = canvas;
    manager.menuTransparentPanel = AddDim(canvas, "menuTransparentPanel");

    manager.afterimage = AddDim(canvas, "afterimage");
    manager.afterimage->Require<Image>().decoration = true;
    // Runs from the full dim down to nothing, the reverse of the overlay's fader, so that it takes
    // over where the overlay stops.
    manager.afterimage->Add<Fader>(Theme::DIM.a, 0, DIM_FADE_SECONDS);

    manager.parent = Kit::AddBox(canvas, "parent");
    manager.transparent = AddDim(*manager.parent, "transparent");
    manager.transparent->Add<Fader>(0, Theme::DIM.a, DIM_FADE_SECONDS);
}
