#include "battle/items/item_in_game_play.h"

// PENDING
void ItemInGamePlay::ShowItem() {}

// PENDING
void ItemInGamePlay::HiddenItem() {}
