// The pieces that the shop's offers share: rows of goods, a product on its stage, and a price that
// has been struck out.
#pragma once

#include <string_view>

#include "core/screens/screens.h"
#include "shop/goods/goods.h"

/// One tile for each lot, as tall as the spot and centred in it.
SceneObject& AddGoodsRow(SceneObject& parent, const Spot& spot, const Goods& goods);
/// A picture that floats in a turning halo. A ship's portrait hovers over a pad.
Image& AddShowpiece(SceneObject& parent, const Spot& spot, Sprite picture,
                    Color light = Theme::GOLD);
/// The stroke through a price that no longer holds, across the middle of its label.
SceneObject& AddStrike(Text& price, float width);
