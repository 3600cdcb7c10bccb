// A boss with a single pool of health. It alternates its main shot with each of its attacks in
// turn, and goes from one phase to another as it is wounded or as its animator's parameters change.
// Its states are named as a modular boss's are.
#pragma once

#include <string>
#include <vector>

#include "enemies/basic/enemy.h"

class PlainBoss final : public Enemy {
public:
    /// The last phase whose conditions hold is the one that plays.
    struct Phase {
        int attackCount = 0;
        /// At or below this share of its health.
        float below = 1;
        /// When named, that parameter must have the value.
        std::string parameter;
        int value = 0;
    };

    std::vector<Phase> phases;
    /// Left in the scene, and switched on, when it dies.
    Ref<SceneObject> wreck;

    int CurrentPhase() const { return currentPhase; }

    void OnAnimationEvent(const AnimationEvent& event) override;

protected:
    void ObjBossDes(bool disableOnly, float destroyDelay) override;

private:
    int DuePhase() const;
    void EndShot();

    int currentPhase = 0;
    int lastAttack = 0;
};

/// Keeps a shape on its own object laid over a part that moves. Contacts reach only the shape's
/// own object, so all of a plain boss's shapes must sit beside its `Enemy`.
class BossHitShape final : public Component {
public:
    Ref<Collider> collider;
    /// The shape in the part's own space. It is never switched on.
    Ref<Collider> pattern;

    void OnFrame() override;
};
