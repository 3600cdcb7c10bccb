// The ships as menus show them: large, with their engines burning.
#pragma once

#include <span>

#include "engine/ui/image.h"
#include "kit/spot.h"

/// Ships are numbered from 1 to 10 and mini ships from 1 to 7. Skin 0, or one that the ship lacks,
/// is the plain hull.
namespace ShipArt {

/// At battle size: also right for list items and icons.
Sprite Hull(int ship, int skin = 0);
Sprite Portrait(int ship, int skin = 0);
Sprite MiniHull(int miniShip);
Sprite MiniPortrait(int miniShip);
/// In canvas units from the middle of the battle-size hull.
std::span<const Vector2> Nozzles(int ship);

}  // namespace ShipArt

/// A ship that floats inside a slowly turning ring.
class ShipPortrait final : public Component {
public:
    static ShipPortrait& Create(SceneObject& parent, std::string_view name, const Spot& spot);

    void Show(int ship, int skin = 0);
    Image& Hull() const { return *hull; }

private:
    Ref<Image> hull;
    Ref<SceneObject> flames;
};
