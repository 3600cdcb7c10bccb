/*
 * Finds ship sprites by number and skin, and builds the menu portrait from them. Create makes the
 * whole tree once, with a flame for each possible nozzle; Show then swaps the sprite, resizes the
 * hull and switches and moves the flames. Nozzle places are in units of the battle-size hull, and
 * the craft's scale fits them to the spot.
 */
#include "kit/ship_portrait.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "kit/motion.h"
#include "kit/panels.h"

namespace {

constexpr int SHIP_COUNT = 10;
constexpr int MINI_SHIP_COUNT = 7;
constexpr int MAX_NOZZLES = 4;
/// The height, in a hull's own units, that the ring's diameter stands for.
constexpr float RING_DIAMETER = 205;

struct Engines {
    int count;
    std::array<Vector2, MAX_NOZZLES> nozzles;
};

constexpr std::array<Engines, SHIP_COUNT> ENGINES{{
    {2, {{{-15, -58}, {15, -58}}}},
    {2, {{{-11, -58}, {11, -58}}}},
    {3, {{{-31, -64}, {31, -64}, {0, -42}}}},
    {4, {{{-16, -66}, {16, -66}, {-34, -58}, {34, -58}}}},
    {2, {{{-16, -62}, {16, -62}}}},
    {3, {{{0, -70}, {-51, -58}, {51, -58}}}},
    {2, {{{-15, -66}, {15, -66}}}},
    {4, {{{-12, -72}, {12, -72}, {-37, -56}, {37, -56}}}},
    {2, {{{-15, -68}, {15, -68}}}},
    {4, {{{-13, -74}, {13, -74}, {-28, -62}, {28, -62}}}},
}};

Sprite Skinned(std::string_view folder, int ship, int skin) {
    const std::string plain = fmt::format("{}/ship{}", folder, std::clamp(ship, 1, SHIP_COUNT));
    const std::string skinned = fmt::format("{}_skin{}", plain, skin);
    // A skin without a sprite falls back to the plain one: ship 12 with skin 0 becomes ship10 if
    // ship10_skin0 does not exist.
    return Sprite::Exists(skinned) ? skinned : plain;
}

}  // namespace

Sprite ShipArt::Hull(int ship, int skin) {
    return Skinned("ships", ship, skin);
}

Sprite ShipArt::Portrait(int ship, int skin) {
    return Skinned("portraits", ship, skin);
}

Sprite ShipArt::MiniHull(int miniShip) {
    return fmt::format("ships/mini{}", std::clamp(miniShip, 1, MINI_SHIP_COUNT));
}

Sprite ShipArt::MiniPortrait(int miniShip) {
    return fmt::format("portraits/mini{}", std::clamp(miniShip, 1, MINI_SHIP_COUNT));
}

std::span<const Vector2> ShipArt::Nozzles(int ship) {
    // Ship numbers start at 1, so the clamped number is lowered by one: 0 and 1 both give the
    // first entry, and 12 gives the last.
    const Engines& engines = ENGINES[std::clamp(ship, 1, SHIP_COUNT) - 1];
    return std::span(engines.nozzles).first(engines.count);
}

ShipPortrait& ShipPortrait::Create(SceneObject& parent, std::string_view name, const Spot& spot) {
    SceneObject& object = Kit::AddBox(parent, name, spot);
    Kit::AddPicture(object, "glow", Spot::Fill(), "ui/glow_round", Theme::BLUE.WithAlpha(0.3f))
        .additive = true;
    Kit::AddPicture(object, "ring", Spot::Fill(), "ui/ring").Object().Add<Spinning>(6);

    SceneObject& craft = Kit::AddBox(object, "craft", Spot::Sized(0, 0));
    const Vector2 size = object.Require<Widget>().Size();
    // A spot of 410 x 500 gives 410 / 205 = 2, so one hull unit takes two of the spot's.
    craft.SetLocalScale(std::min(size.x, size.y) / RING_DIAMETER);
    // Bobbing sits on the craft, so hull and flames float together while ring and glow stay put.
    craft.Add<Bobbing>();

    ShipPortrait& portrait = object.Add<ShipPortrait>();
    portrait.flames = Kit::AddBox(craft, "flames");
    for (int i = 0; i < MAX_NOZZLES; ++i) {
        SceneObject& flame =
            Kit::AddPlate(*portrait.flames, "flame", Spot::Sized(18, 46), "fx/engine_flame")
                .Object();
        flame.Require<Widget>().SetPivot(Sprite("fx/engine_flame").Pivot());
        flame.Add<Flickering>();
    }
    portrait.hull = Kit::AddPicture(craft, "hull", Spot::Sized(0, 0), {});
    // Show reads hull and flames, so both must be set by now.
    portrait.Show(1);
    return portrait;
}

void ShipPortrait::Show(int ship, int skin) {
    hull->sprite = ShipArt::Portrait(ship, skin);
    // The portrait takes the size of the plain battle hull, whatever its own size, because the
    // nozzle places are measured on that hull.
    hull->Object().Require<Widget>().SetSize(ShipArt::Hull(ship).Size());
    const std::span<const Vector2> nozzles = ShipArt::Nozzles(ship);
    for (int i = 0; i < MAX_NOZZLES; ++i) {
        SceneObject& flame = flames->Child(i);
        flame.SetActive(i < std::ssize(nozzles));
        // A flame beyond the ship's count has no place in the span, and reading one would run past
        // its end.
        if (flame.IsActiveSelf()) {
            flame.SetLocalPosition(nozzles[i]);
        }
    }
}
