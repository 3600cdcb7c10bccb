// Flies the ship with a finger on the screen, as a player does. The ghost cannot be hit and only
// hunts: it shows that a level can be finished, and how long that takes. The fair pilot is the
// yardstick for balance: it dodges, but acts on what it saw a moment ago, with an unsteady hand.
#pragma once

#include <cstdint>
#include <deque>

#include "drive/commands/pilot/hunter.h"
#include "drive/commands/pilot/lookout.h"
#include "engine/math/random.h"

class SceneObject;

class Pilot {
public:
    enum class Kind { Ghost, Fair };

    Pilot(Kind pilotKind, std::uint64_t seed) : kind(pilotKind), chance(seed) {}

    Kind GetKind() const { return kind; }

    /// Before each step.
    void Fly();
    /// Lifts the finger, and makes the ship solid again.
    void Leave();

private:
    /// All that is forgotten when a new battle begins.
    struct Mind {
        Lookout lookout;
        Hunter hunter;
        /// Seen, but not yet reacted to.
        std::deque<View> views;
        Vector2 destination;
        int steps = 0;
        /// Until this step it keeps to its last decision.
        int lapseUntil = 0;
        /// The last stroke of the finger, and where the ship was before it.
        Vector2 stroke;
        Vector2 strokeFrom;
        /// A debuff reverses the controls, and it takes a moment to notice.
        bool reversed = false;
        int stepsGoingWrong = 0;
    };

    void Board(SceneObject& newShip);
    void MakeGhostly(bool ghostly) const;
    void Think();
    void NoticeReversal();
    void Steer();
    void LiftFinger();

    Kind kind;
    RandomSource chance;
    Ref<SceneObject> ship;
    Mind mind;
    bool touching = false;
};
