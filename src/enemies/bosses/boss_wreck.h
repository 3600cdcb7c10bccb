// What is left of a boss or of one of its parts: loose copies of its pictures, which burn and
// tumble away while the thing itself is already gone from the battle.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class AudioSource;
class SpriteRenderer;

/// When switched on, takes its part off the boss and lets it fall.
class BossBreakaway final : public Component {
public:
    Ref<SceneObject> part;
    /// The part's own and those of the parts that it carries.
    std::vector<Ref<SpriteRenderer>> pictures;

    void OnEnable() override;
};

/// When switched on, stands in for the dead boss: it shudders under a chain of blasts, heats to
/// white and flies apart, all within four seconds.
class BossWreck final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> pictures;
    /// Where it burns: a boss that tracks or rams the ship is drawn away from its own object.
    Ref<SceneObject> centre;
    Ref<AudioSource> sound;
    /// Switched on for the last blast.
    Ref<SceneObject> finale;

    void OnEnable() override;

private:
    Sequence Burn(Ref<SceneObject> hull);
    void Blast(SceneObject& hull);
    void FlyApart(SceneObject& hull);
};
