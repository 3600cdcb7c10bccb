/*
 * Turns the events that animation clips send into calls on guns, steps, the boss and its mover.
 * OnAnimationEvent looks the event's name up in the table of AnimEventHandlers, and the handler
 * found there takes the event's text as a name or path, or its number as a setting. OnCreate makes
 * this component the owner of the steps and groups below it, and OnFirstFrame fills the name
 * indexes, so firing by name works only after that. Sideways tracking is split: events set its
 * duration and direction, and OnFrame moves the target.
 */
#include "enemies/modular/zel_anim_event.h"

#include "battle/flow/game_manager.h"
#include "enemies/bosses/part_motion.h"
#include "enemies/modular/zel_anim_steps.h"
#include "enemies/modular/zel_boss_controller.h"
#include "enemies/modular/zel_boss_move.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/platform/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/time.h"
#include "player/ship/player_controller.h"

namespace {

// Marks the absence of a hold and is compared exactly, so a hold can't be told from none while it
// lies at the origin.
constexpr Vector2 NOT_HELD{0, 0};

// The first component with a name keeps it. A later one with the same name is logged and can't be
// reached by name.
template <class T>
void IndexByName(const std::vector<Ref<T>>& components, std::map<std::string, Ref<T>>& index,
                 std::string_view kind) {
    for (const Ref<T>& component : components) {
        const std::string& name = component->Object().name;
        if (!index.emplace(name, component).second) {
            Log::Error("ERROR: Duplicated {} name: {}", kind, name);
        }
    }
}

template <class T>
T* Named(const std::map<std::string, Ref<T>>& index, const std::string& name) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second.Get();
}

}  // namespace

// All handlers share one plain signature, so the templates below can sit in the same table as the
// ordinary functions. As a friend of ZelAnimEvent the struct reaches its private indexes and
// tracking state.
struct AnimEventHandlers {
    using Event = const AnimationEvent&;
    using Handler = void (*)(ZelAnimEvent&, Event);

    template <class T>
    static T* At(ZelAnimEvent& self, Event event) {
        const SceneObject* object = self.GetObject(event.text);
        return object ? object->Get<T>() : nullptr;
    }

    /// Calls `action` on the component at the event's path.
    template <class T, auto action, auto... arguments>
    static void CallAtPath(ZelAnimEvent& self, Event event) {
        // The arguments are fixed when the table is built: OnAnimStop binds `false`, which lets
        // the pass under way finish instead of cutting it short.
        if (T* component = At<T>(self, event)) {
            (component->*action)(arguments...);
        }
    }

    template <auto action>
    static void CallMover(ZelAnimEvent& self, Event) {
        if (self.owner && self.owner->mgBossMove) {
            (*self.owner->mgBossMove.*action)();
        }
    }

    // Zero and negative numbers clear the flag. OnJump with 1 sets `isJumping`, which makes
    // MayFire false until OnJump arrives with 0 or something else clears the flag.
    template <auto flag>
    static void SetBossFlag(ZelAnimEvent& self, Event event) {
        if (self.owner) {
            *self.owner.*flag = event.number > 0;
        }
    }

    template <bool value>
    static void SetBool(ZelAnimEvent& self, Event event) {
        // The animator on this object is used only when there is no owner. An owner without an
        // animator makes the event do nothing.
        if (Animator* animator =
                self.owner ? self.owner->anim.Get() : self.Object().Get<Animator>()) {
            animator->SetBool(event.text, value);
        }
    }

    template <bool active>
    static void SetActive(ZelAnimEvent& self, Event event) {
        if (SceneObject* object = self.GetObject(event.text)) {
            object->SetActive(active);
        }
    }

    static void Fire(ZelAnimEvent& self, Event event) {
        self.OnFireShot(Named(self.dicBaseShots, event.text));
    }

    static void FirePath(ZelAnimEvent& self, Event event) {
        self.OnFireShot(self.GetShot(event.text));
    }

    static void FireGroup(ZelAnimEvent& self, Event event) {
        VornShotCtrl* gun = Named(self.dicShotCtrls, event.text);
        // Starting needs the same conditions as a single shot, but StopFireGroup checks none of
        // them, so a routine can be ended during a jump or after play has stopped.
        if (gun && self.MayFire() && gun->Object().IsActiveInHierarchy()) {
            gun->StartShotRoutine();
        }
    }

    static void StopFireGroup(ZelAnimEvent& self, Event event) {
        if (VornShotCtrl* gun = Named(self.dicShotCtrls, event.text)) {
            gun->StopShotRoutine();
        }
    }

    static void ShotTypeEnd(ZelAnimEvent& self, Event) {
        if (self.owner) {
            self.owner->EndShotCycle(self.idleRange);
        }
    }

    static void MainShotStart(ZelAnimEvent& self, Event) {
        if (!self.owner) {
            return;
        }
        // The beam flag is cleared even when there is no main shot. In that case the cycle ends at
        // once, since no shot is there to end it.
        self.owner->isUsingBeam = false;
        if (!self.owner->HasMainShot()) {
            self.owner->EndShotCycle(self.idleRange);
        }
    }

    static void KeepStraight(ZelAnimEvent& self, Event event) {
        if (self.owner && self.owner->mgBossMove) {
            self.owner->mgBossMove->KeepStraight(event.number > 0);
        }
    }

    static void SetRotSpeedMult(ZelAnimEvent& self, Event event) {
        if (self.owner && self.owner->mgBossMove && self.owner->mgBossMove->miniMove) {
            self.owner->mgBossMove->miniMove->speedMult = event.number;
        }
    }

    static void SetMoveOffsetY(ZelAnimEvent& self, Event event) {
        // Falls back to a plain Enemy on the same object, so this event also works without a
        // modular boss. The whole offset is replaced, which sets its x to 0.
        const Enemy* boss = self.owner ? self.owner.Get() : self.Object().Get<Enemy>();
        if (boss && boss->bossMove) {
            boss->bossMove->moveOffset = {0, event.number};
        }
    }

    // Only stores the time; OnFrame does the moving. Zero or less stops the following but leaves
    // the target held where it is.
    static void TrackX(ZelAnimEvent& self, Event event) { self.trackXDur = event.number; }

    static void TrackXReturn(ZelAnimEvent& self, Event event) {
        self.OnBossTrackXReturn(event.number);
    }

    static void PlayAnimatorAttack(ZelAnimEvent& self, Event event) {
        Animator* animator = At<Animator>(self, event);
        if (animator && self.MayFire() && animator->Object().IsActiveInHierarchy()) {
            animator->Play("Attack");
        }
    }

    static void ShotSwitchBack(ZelAnimEvent& self, Event) {
        if (self.owner && self.owner->asShotSwitchBack) {
            self.owner->asShotSwitchBack->Play();
        }
    }

    /// Null for an event that is somebody else's.
    static Handler Find(std::string_view name) {
        // Built once, on the first call. The keys are views of string literals, which outlive the
        // map; a key made from a temporary string would dangle. Play and Stop of ZelAnimBase are
        // virtual, so these entries reach the override of the step found.
        static const std::map<std::string_view, Handler> HANDLERS{
            {"OnFire", Fire},
            {"OnFireGroup", FireGroup},
            {"OnStopFireGroup", StopFireGroup},
            {"OnFirePath", FirePath},
            // A clip can only name a shot by its path.
            {"OnFireShot", FirePath},
            {"OnShotTypeEnd", ShotTypeEnd},
            {"OnMainShotStart", MainShotStart},
            {"OnUseBeam", SetBossFlag<&ZelBossController::isUsingBeam>},
            {"OnJump", SetBossFlag<&ZelBossController::isJumping>},
            {"OnFinishJumpPre", CallMover<&ZelBossMove::ActualJump>},
            {"OnReturnToStart", CallMover<&ZelBossMove::ReturnToStart>},
            {"OnKeepStraight", KeepStraight},
            {"OnSetRotSpeedMult", SetRotSpeedMult},
            {"OnSetMoveOffsetY", SetMoveOffsetY},
            {"OnBossTrackX", TrackX},
            {"OnBossTrackXReturn", TrackXReturn},
            {"OnSetBoolFalse", SetBool<false>},
            {"OnSetBoolTrue", SetBool<true>},
            {"OnPlayAnimatorAttack", PlayAnimatorAttack},
            {"OnAnimPlay", CallAtPath<ZelAnimBase, &ZelAnimBase::Play>},
            {"OnAnimStop", CallAtPath<ZelAnimBase, &ZelAnimBase::Stop, false>},
            {"OnAnimGroupPlay", CallAtPath<ZelAnimGroup, &ZelAnimGroup::Play>},
            {"OnAnimGroupStop", CallAtPath<ZelAnimGroup, &ZelAnimGroup::Stop>},
            {"OnPlayParticle", CallAtPath<ParticleEmitter, &ParticleEmitter::Play>},
            {"OnEnableObject", SetActive<true>},
            {"OnDisableObject", SetActive<false>},
            {"OnPlayAudio", CallAtPath<AudioSource, &AudioSource::Play>},
            {"OnShotSwitchBack", ShotSwitchBack},
        };
        const auto found = HANDLERS.find(name);
        return found == HANDLERS.end() ? nullptr : found->second;
    }
};

bool ZelAnimEvent::Handles(std::string_view eventName) {
    return AnimEventHandlers::Find(eventName) != nullptr;
}

void ZelAnimEvent::OnAnimationEvent(const AnimationEvent& event) {
    if (const auto handler = AnimEventHandlers::Find(event.name)) {
        handler(*this, event);
    }
}

// Inactive steps and groups are included because they may be switched on later, and their Play
// uses `owner` without checking it.
void ZelAnimEvent::OnCreate() {
    for (ZelAnimBase* step : Object().GetAllInChildren<ZelAnimBase>(Search::IncludeInactive)) {
        step->owner = this;
    }
    for (ZelAnimGroup* group : Object().GetAllInChildren<ZelAnimGroup>(Search::IncludeInactive)) {
        group->owner = this;
    }
}

void ZelAnimEvent::OnFirstFrame() {
    IndexByName(baseShots, dicBaseShots, "VornBaseShot");
    IndexByName(shotCtrls, dicShotCtrls, "VornShotCtrl");
}

bool ZelAnimEvent::MayFire() const {
    // Without an owner only the state of the game counts.
    return GameManager::state == GameManager::State::Playing && !(owner && owner->isJumping);
}

// The common gate for single shots, used by the events and by ZelAnimFire. A null shot is accepted
// and ignored.
void ZelAnimEvent::OnFireShot(VornBaseShot* shot) const {
    if (shot && MayFire() && shot->Object().IsActiveInHierarchy()) {
        shot->Shot();
    }
}

SceneObject* ZelAnimEvent::GetObject(const std::string& path) {
    // Each path is searched for once. A miss is stored as well, so an object that appears at that
    // path later is not found.
    const auto [entry, isNew] = objectCache.try_emplace(path);
    if (isNew) {
        entry->second = Object().Find(path);
    }
    return entry->second.Get();
}

VornBaseShot* ZelAnimEvent::GetShot(const std::string& path) {
    const SceneObject* object = GetObject(path);
    return object ? object->Get<VornBaseShot>() : nullptr;
}

void ZelAnimEvent::OnBossTrackXReturn(float duration) {
    // A positive duration lets Track glide the target back over the coming frames. Otherwise the
    // target snaps to local x 0, and both the timer and the hold are cleared at once.
    if (duration > 0) {
        trackXDur = duration;
        isTrackXReturning = true;
        return;
    }
    if (bossTrackXTarget) {
        bossTrackXTarget->SetLocalPosition({0, bossTrackXTarget->LocalPosition().y});
    }
    currentTime = trackXDur = 0;
    ReleaseHold();
}

void ZelAnimEvent::OnFrame() {
    if (!bossTrackXTarget) {
        return;
    }
    if (trackXDur > 0) {
        Track();
    }
    // Written again in each frame, even after the tracking time has run out, so the target stays
    // where tracking left it until ReleaseHold.
    if (trackXPos != NOT_HELD) {
        bossTrackXTarget->SetPosition(trackXPos);
    }
}

void ZelAnimEvent::Track() {
    // The time is checked before it is advanced. With a duration of 1 and frames of 0.4 s, the
    // timer reaches 0.4, 0.8 and 1.2 while moving, and the fourth call ends the tracking. Only a
    // return also drops the hold.
    if (currentTime > trackXDur) {
        currentTime = trackXDur = 0;
        if (isTrackXReturning) {
            ReleaseHold();
        }
        return;
    }
    currentTime += Time::Delta();
    const Vector2 now = bossTrackXTarget->Position();
    // Starts from where the target is now, so that it doesn't jump when tracking begins.
    if (trackXPos == NOT_HELD) {
        trackXPos = now;
    }
    const Ref<PlayerController> ship = PlayerController::Instance();
    // The goal is x 0 on the way back, and also when there is no ship. At a speed of 2, a frame of
    // 0.5 s allows a step of 1 unit.
    const float goalX = ship && !isTrackXReturning ? ship->Object().Position().x : 0;
    trackXPos = MoveTowards(trackXPos, {goalX, now.y}, Time::Delta() * trackXSpeed);
}

void ZelAnimEvent::ReleaseHold() {
    trackXPos = NOT_HELD;
    isTrackXReturning = false;
}
