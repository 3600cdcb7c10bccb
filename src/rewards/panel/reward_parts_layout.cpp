/*
 * Builds a tile whose picture and caption scale with the card, a spark effect, and a one-shot
 * scale animation. The overload that takes a reward goes through the one that leaves picture and
 * figure empty, which other screens may fill in later.
 */
#include <algorithm>

#include "kit/effects.h"
#include "rewards/panel/reward_parts.h"

PrizeTile AddPrizeTile(SceneObject& parent, std::string_view name, const Spot& spot) {
    Image& card = Kit::AddPlate(parent, name, spot, Kit::SpriteOf(Surface::Card));
    SceneObject& tile = card.Object();
    const Vector2 size = tile.Require<Widget>().Size();
    // The caption takes 24% of the card's height, held between 28 and 56: a card 230 high gives
    // 55.2.
    const float words = std::clamp(size.y * 0.24f, 28.0f, 56.0f);
    const float edge = size.x * 0.1f;
    Image& picture =
        Kit::AddPicture(tile, "picture", Spot::Fill({edge, edge, edge, words + 8}), {});
    Text& figure =
        Kit::AddLabel(tile, "figure", Spot::Bottom(0, 6, size.x - 12, words), {}, Voice::Value);
    figure.size = words * 0.76f;
    return {card, picture, figure};
}

PrizeTile AddPrizeTile(SceneObject& parent, const Spot& spot, const Reward& reward) {
    const PrizeTile tile = AddPrizeTile(parent, "prize", spot);
    tile.picture.sprite = reward.Picture();
    tile.figure.SetText(reward.Figure());
    return tile;
}

SceneObject& AddSparks(SceneObject& parent, std::string_view effect, Vector2 position) {
    SceneObject& sparks = Effects::Add(parent, effect, position).Object();
    // An effect can hold several emitters, and one left without the flag would not keep step with
    // the rest.
    for (ParticleEmitter* layer : sparks.GetAllInChildren<ParticleEmitter>()) {
        layer->realTime = true;
    }
    return sparks;
}

Animator& AddSwell(SceneObject& object, const std::string& name) {
    AnimationGraph graph;
    graph.clips.resize(2);
    graph.clips[0].name = "Rest";
    AnimationClip& swell = graph.clips[1];
    swell.name = name;
    swell.seconds = 0.4f;
    swell.tracks = {{"",
                     Animated::Scale,
                     {{0, 1, Ease::Linear, {}},
                      {0.12f, 1.5f, Ease::OutQuad, {}},
                      {swell.seconds, 1, Ease::OutBack, {}}}}};
    // The way back to Rest carries no condition, so the swell ends without a second trigger.
    graph.transitions = {{"", name, {{name, AnimationCondition::Test::Triggered}}},
                         {name, "Rest", {}}};
    return object.Add<Animator>(std::move(graph));
}
