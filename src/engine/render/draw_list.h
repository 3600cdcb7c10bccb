// The scene flattened into the order in which it is drawn.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

struct DrawItem {
    Drawable* drawable;
    /// With the drawable's own colour and order offset taken in.
    DrawState state;
};

/// Replaces `items` with every live drawable, the lowest first. Good until the scene next changes.
void CollectDrawItems(std::vector<DrawItem>& items);
