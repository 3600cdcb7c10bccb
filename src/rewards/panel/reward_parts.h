// The pieces that the reward screens share, so that a prize looks the same wherever it is won.
#pragma once

#include <string_view>

#include "core/screens/screens.h"
#include "engine/motion/animator.h"
#include "rewards/panel/reward.h"

/// A picture over its figure, on a card.
struct PrizeTile {
    Image& card;
    Image& picture;
    Text& figure;
};

PrizeTile AddPrizeTile(SceneObject& parent, std::string_view name, const Spot& spot);
PrizeTile AddPrizeTile(SceneObject& parent, const Spot& spot, const Reward& reward);

/// Sparks that fly, in real time, each time that the parent is switched on.
SceneObject& AddSparks(SceneObject& parent, std::string_view effect = "celebration",
                       Vector2 position = {});

/// Lets a figure swell for a moment. Both the state and the trigger that do it go by `name`.
Animator& AddSwell(SceneObject& object, const std::string& name);
