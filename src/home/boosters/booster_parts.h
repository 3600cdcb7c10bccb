// The cards that boosters and start ships are chosen on.
#pragma once

#include "core/screens/screens.h"
#include "home/boosters/booster_rack.h"

struct StockCard {
    Button& button;
    Image& picture;
    Text& count;
};

inline constexpr Vector2 STOCK_CARD_SIZE{176, 172};

StockCard AddStockCard(SceneObject& parent, std::string_view name, Sprite picture,
                       const Caption& title);
/// Five cards in two rows. The row "lower" under the rack's object has room for a sixth.
BoosterRack& AddBoosterRack(SceneObject& parent, const Spot& spot);
