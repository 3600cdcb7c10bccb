/*
 * Builds the parts of an offer under a given parent and derives their measures from the room they
 * get. The row and the stage are added first, because the sizes of what they hold are read back
 * from their widgets.
 */
#include "shop/goods/goods_layout.h"

#include <algorithm>

namespace {

constexpr float TILE_GAP = 8;

}  // namespace

SceneObject& AddGoodsRow(SceneObject& parent, const Spot& spot, const Goods& goods) {
    SceneObject& row = Kit::AddRow(parent, "goods", spot, TILE_GAP);
    const Vector2 room = row.Require<Widget>().Size();
    const auto count = static_cast<float>(goods.size());
    // The tiles and the gaps between them fill the room: 4 tiles in 600 units get (600 + 8) / 4 -
    // 8 = 144 each, and 4 * 144 + 3 * 8 = 600. The cap at 1.1 times the height keeps a short list
    // from stretching its tiles.
    const float width = std::min((room.x + TILE_GAP) / count - TILE_GAP, room.y * 1.1f);
    const float wordsHeight = std::max(room.y * 0.26f, 28.0f);
    for (const Reward& lot : goods) {
        SceneObject& tile =
            Kit::AddPlate(row, "lot", Spot::Sized(width, room.y), Kit::SpriteOf(Surface::Inset))
                .Object();
        Kit::AddPicture(tile, "icon", Spot::Fill({8, 8, 8, wordsHeight + 4}), PictureOf(lot.kind));
        // The whole width: "unlock" is a long word in several languages.
        Kit::AddLabel(tile, "amount", Spot::Bottom(0, 4, width, wordsHeight),
                      lot.amount == 0 ? Words("title_unlock") : Caption(lot.Figure()), Voice::Value)
            .size = std::max(wordsHeight * 0.72f, 20.0f);
    }
    return row;
}

Image& AddShowpiece(SceneObject& parent, const Spot& spot, Sprite picture, Color light) {
    SceneObject& stage = Kit::AddBox(parent, "showpiece", spot);
    const float height = stage.Require<Widget>().Size().y;
    Kit::AddHalo(stage, Spot::Sized(height * 1.3f, height * 1.3f), light);
    Insets margins;
    // The name has to be read before the picture is moved into its image below.
    if (picture.Name().starts_with("portraits/")) {
        Kit::AddPicture(stage, "pad", Spot::Bottom(0, 0, height, height * 0.4f), "packs/pad");
        // Lifts the ship above the pad's foot: on a stage 200 high by 28, with a pad 80 high.
        margins.bottom = height * 0.14f;
    }
    Image& image = Kit::AddPicture(stage, "picture", Spot::Fill(margins), std::move(picture));
    image.Object().Add<Bobbing>(height / 50);
    return image;
}

SceneObject& AddStrike(Text& price, float width) {
    // A price of size 50 gets a stroke 5 thick; below size 30 it stays at 3.
    const Spot stroke = Spot::Sized(width, std::max(price.size / 10, 3.0f));
    SceneObject& line = Kit::AddPlate(price.Object(), "line", stroke, {}, Theme::DANGER).Object();
    line.SetLocalAngle(7);
    return line;
}
