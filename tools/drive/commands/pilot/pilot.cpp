/*
 * Plays by injecting pointer events, one round each step. Fly first checks that no script has the
 * finger and that the battle is running, and boards the ship if it is a new one. Think then picks
 * a destination on every fourth step, and Steer drags the finger towards it on each step in
 * between as well. Think acts on the oldest view in its queue, which is how the reaction delay
 * comes about. A ghost also changes the ship's layers and its canDie flag, so Leave must run
 * before the pilot is dropped.
 */
#include "drive/commands/pilot/pilot.h"

#include <glm/common.hpp>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "drive/commands/pilot/dodging.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "kit/layers.h"
#include "player/ship/player.h"

namespace {

struct Skill {
    /// Units a second.
    float speed = 0;
    /// Looks that pass before it acts on one.
    std::size_t reactionLooks = 0;
    /// How far from the intended place the finger may land.
    float tremor = 0;
    /// The share by which it may misjudge a threat's velocity.
    float misjudgement = 0;
    /// The chance, at each look, that its attention goes elsewhere for a moment.
    float lapseChance = 0;
    // How many steps in a row the ship must fly against the stroke before the controls are taken
    // as reversed.
    int stepsToNoticeReversal = 0;
};

// With three reaction looks, the fair pilot acts on a view twelve steps old.
constexpr int STEPS_PER_LOOK = 4;
constexpr int STEPS_PER_LAPSE = 30;
constexpr Skill GHOST{.speed = 12, .stepsToNoticeReversal = 2};
/// It reacts in about a quarter of a second, and has a lapse about every seven seconds.
constexpr Skill FAIR{.speed = 8,
                     .reactionLooks = 3,
                     .tremor = 0.12f,
                     .misjudgement = 0.15f,
                     .lapseChance = 0.01f,
                     .stepsToNoticeReversal = 20};

/// Clear of the pause button.
constexpr Rect FLYING_AREA{{-3.5f, -6.2f}, {3.5f, 4.8f}};
/// A layer that the game leaves free.
constexpr int GHOST_LAYER = LAYER_COUNT - 1;

const Skill& SkillOf(Pilot::Kind kind) {
    return kind == Pilot::Kind::Ghost ? GHOST : FAIR;
}

bool IsInControl(const GameManager& battle) {
    return GameManager::state == GameManager::State::Playing && !battle.checkDelay &&
           battle.player->IsActiveSelf() && !ItemManager::isPause && Time::Scale() > 0;
}

}  // namespace

void Pilot::Fly() {
    // The script has the finger.
    if (Input::HasQueuedEvents()) {
        // The flag is cleared without a release, so that the pilot does not later lift a finger
        // which the script put down.
        touching = false;
        return;
    }
    const Ref<GameManager> battle = GameManager::Instance();
    if (battle && battle->player && battle->player != ship) {
        Board(*battle->player);
    }
    if (!ship || !IsInControl(*battle)) {
        LiftFinger();
        return;
    }
    // Steps are counted only while in control, so a pause also stops the clock for looks and
    // lapses.
    if (mind.steps++ % STEPS_PER_LOOK == 0) {
        Think();
    }
    Steer();
}

void Pilot::Leave() {
    LiftFinger();
    if (ship && kind == Kind::Ghost) {
        MakeGhostly(false);
    }
}

// Replaces the whole Mind, so tracks, shunned targets and a noticed reversal do not carry over.
// The destination starts at the ship, which therefore stays put if the very first look is lost to
// a lapse.
void Pilot::Board(SceneObject& newShip) {
    ship = newShip;
    mind = {.destination = newShip.Position()};
    if (kind == Kind::Ghost) {
        MakeGhostly(true);
    }
}

void Pilot::MakeGhostly(bool ghostly) const {
    Physics::LetMeet(GHOST_LAYER, HitLayer::PICKUP);
    ship->Require<Player>().canDie = !ghostly;
    // Inactive children are included, since they may be switched on later. Shapes on layers other
    // than these two keep their own.
    for (const Collider* shape : ship->GetAllInChildren<Collider>(Search::IncludeInactive)) {
        int& layer = shape->Object().layer;
        if (layer == HitLayer::PLAYER || layer == GHOST_LAYER) {
            layer = ghostly ? GHOST_LAYER : HitLayer::PLAYER;
        }
    }
}

void Pilot::Think() {
    const Skill& skill = SkillOf(kind);
    mind.views.push_back(mind.lookout.Look(kind == Kind::Fair));
    for (Sighting& threat : mind.views.back().threats) {
        // The error is stored with the view, so it is drawn once for each look. At a share of
        // 0.15, a threat flying at 10 units a second is misjudged by up to 1.5.
        threat.velocity += chance.InsideUnitCircle() * Length(threat.velocity) * skill.misjudgement;
    }
    // For the fair pilot the queue settles at four views, the front one three looks old; the ghost
    // keeps just the newest. Until the queue fills, the front stays the first view taken.
    if (mind.views.size() > skill.reactionLooks + 1) {
        mind.views.pop_front();
    }
    if (chance.Float(0, 1) < skill.lapseChance) {
        mind.lapseUntil = mind.steps + STEPS_PER_LAPSE;
    }
    // The view was queued before this return, so the delay is unchanged after a lapse. One lapse
    // skips this look and the next seven.
    if (mind.steps < mind.lapseUntil) {
        return;
    }
    const View& view = mind.views.front();
    const auto age = static_cast<float>(Time::PreciseNow() - view.time);
    const Flight flight{ship->Position(), mind.destination, skill.speed, FLYING_AREA};
    const Vector2 goal =
        glm::clamp(mind.hunter.Goal(view, age, flight.position), FLYING_AREA.min, FLYING_AREA.max);
    mind.destination =
        SafestWayTo(goal, flight, view, age) + chance.InsideUnitCircle() * skill.tremor;
}

// Compares the way flown since the last step with the stroke asked for. Going backwards by more
// than half the stroke counts as wrong, so a ship that merely stands still does not. For a stroke
// of 0.2 the squared length is 0.04; flying 0.2 backwards gives -0.04, below the limit of -0.02.
// Strokes under 0.01 units tell nothing and leave the count alone.
void Pilot::NoticeReversal() {
    const float length = glm::dot(mind.stroke, mind.stroke);
    if (length < 1e-4f) {
        return;
    }
    const bool wentWrong = glm::dot(ship->Position() - mind.strokeFrom, mind.stroke) < -length / 2;
    mind.stepsGoingWrong = wentWrong ? mind.stepsGoingWrong + 1 : 0;
    if (mind.stepsGoingWrong >= SkillOf(kind).stepsToNoticeReversal) {
        // Toggling lets the same test notice when the controls return to normal.
        mind.reversed = !mind.reversed;
        mind.stepsGoingWrong = 0;
    }
}

void Pilot::Steer() {
    const Vector2 position = ship->Position();
    // A new touch only presses, at the ship's place, and dragging starts on a later step. The
    // stroke is cleared so that NoticeReversal has nothing stale to judge.
    if (!Input::IsPointerHeld()) {
        Input::InjectPress(Camera::WorldToScreen(position));
        touching = true;
        mind.stroke = {};
        return;
    }
    touching = true;
    NoticeReversal();
    const float reach = SkillOf(kind).speed * Time::STEP_SECONDS;
    mind.strokeFrom = position;
    mind.stroke = MoveTowards(position, mind.destination, reach) - position;
    // The difference of two projected points turns the stroke into pixels. It is added to the
    // finger's own place, so the finger need not stay on top of the ship.
    const Vector2 pixels =
        Camera::WorldToScreen(position + mind.stroke) - Camera::WorldToScreen(position);
    const Vector2 finger = Input::PointerPosition() + (mind.reversed ? -pixels : pixels);
    if (Screen::Viewport().Contains(finger)) {
        Input::InjectMove(finger);
    } else {
        // At the edge of the viewport the finger is lifted, and a later press on the ship gives it
        // room to drag again.
        LiftFinger();
    }
}

void Pilot::LiftFinger() {
    // Clearing the flag in the same move means that one press gets at most one release, and that a
    // finger the pilot did not put down is left alone.
    if (std::exchange(touching, false)) {
        Input::InjectRelease();
    }
}
