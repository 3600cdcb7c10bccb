// Turns a boss's phases and attacks into its animator's clips. A module's death can cut any clip
// short, so each one keys everything that any of them touches, and those that can follow a cut
// begin by ceasing fire.
#include <algorithm>
#include <map>

#include "enemies/bosses/loading/boss_build.h"
#include "enemies/modular/zel_boss_controller.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float LEAD_IN_SECONDS = 0.2f;
constexpr float WAY_OUT_SECONDS = 0.6f;
constexpr float PHASE_CHANGE_SECONDS = 1.5f;
constexpr float STRIKE_SECONDS = 0.25f;
constexpr float JUMP_WARNING_SECONDS = 1;
constexpr float JUMP_SECONDS = 2;
/// An aimed beam stops following the ship this far into its warning.
constexpr float SIGHTING_SHARE = 0.5f;
/// Short enough to let go of the rig at once, after which it glides home by itself.
constexpr float LET_GO_SECONDS = 0.01f;

struct PoseProperty {
    Animated property;
    float BossAttack::Pose::*value;
};
constexpr PoseProperty POSE_PROPERTIES[] = {{Animated::X, &BossAttack::Pose::x},
                                            {Animated::Y, &BossAttack::Pose::y},
                                            {Animated::Angle, &BossAttack::Pose::angle},
                                            {Animated::Scale, &BossAttack::Pose::scale}};

// Gathers one clip. Events and keys go straight into it, while Show only notes spans, which Finish
// turns into keys before it sorts everything. Finish comes last and once, since it moves the clip
// out. The writer keeps references into the build, which must outlive it.
class ClipWriter {
public:
    ClipWriter(const BossBuild& build, int phaseIndex, std::string name, float seconds)
        : boss(build), phase(build.phases[phaseIndex]) {
        clip.name = std::move(name);
        clip.seconds = seconds;
    }

    void Event(float time, std::string name, float number = 0, std::string text = {}) {
        clip.events.push_back({time, std::move(name), std::move(text), number});
    }

    void Key(const SceneObject& object, Animated property, AnimationKey key) {
        const std::string path = boss.PathTo(object);
        auto track = std::ranges::find_if(clip.tracks, [&](const AnimationTrack& each) {
            return each.path == path && each.property == property;
        });
        if (track == clip.tracks.end()) {
            track = clip.tracks.insert(track, {path, property, {}});
        }
        track->keys.push_back(std::move(key));
    }

    /// The spans of one object may overlap.
    void Show(const SceneObject* object, float from, float to) {
        // Lets callers pass a missing signal or sight, and a signal of no length, without asking
        // first.
        if (object && to > from) {
            spans[object].emplace_back(from, to);
        }
    }

    // A span excludes its end, so one that stopped at clip.seconds would switch the object off at
    // the clip's last instant; the extra second puts that key beyond it.
    void ShowThroughout(const SceneObject* object) { Show(object, 0, clip.seconds + 1); }

    // Guns are addressed by object name and slides by path. A weapon with only a toggle gets no
    // event: Show and KeySwitch handle it.
    void Work(const BossWeapon& weapon, float time, bool on) {
        if (weapon.gun) {
            Event(time, on ? "OnFireGroup" : "OnStopFireGroup", 0, weapon.gun->Object().name);
        } else if (weapon.slides) {
            Event(time, on ? "OnAnimGroupPlay" : "OnAnimGroupStop", 0, boss.PathTo(*weapon.slides));
        }
    }

    // A clip that was cut short did not reach its own closing events, so whatever it may have left
    // running is stopped here: guns and slides, the beam, the jump and the tracking.
    void CeaseFire() {
        for (const BossWeapon& weapon : boss.weapons) {
            if (!weapon.isClaimed) {
                Work(weapon, 0, false);
            }
        }
        Event(0, "OnUseBeam", 0);
        Event(0, "OnJump", 0);
        Event(0, "OnBossTrackXReturn", LET_GO_SECONDS);
    }

    void ShakeAll(float seconds) {
        for (const BossPart& part : boss.parts) {
            // Carried parts hang inside their parent's trembling object and shake along with it.
            Show(part.parent ? nullptr : part.shaker, 0, seconds);
        }
    }

    void Perform(const BossAttack& attack);
    void ChangeLooks();
    AnimationClip Finish();

private:
    void Gesticulate(const BossAttack& attack, const BossAttack::Gesture& gesture);
    void KeySwitch(const SceneObject* object);

    const BossBuild& boss;
    const BossPhase& phase;
    AnimationClip clip;
    std::map<const SceneObject*, std::vector<std::pair<float, float>>> spans;
};

// With a signal of 1 second, a time of 3 and a rest of 0.6, a gun used from 0 to 2 has its signal
// lit from 0 to 1, its sight from 0 to 0.5, and fires from 1 to 3. A use that starts later is
// warned of later too, at full length.
void ClipWriter::Perform(const BossAttack& attack) {
    const float end = attack.signal + attack.time;
    for (const BossWeapon* weapon : phase.always) {
        Work(*weapon, 0, true);
    }
    for (const BossAttack::Use& use : attack.uses) {
        const float start = attack.signal + use.start;
        Show(use.weapon->signal, use.start, start);
        Show(use.weapon->sight, use.start, use.start + attack.signal * SIGHTING_SHARE);
        Show(use.weapon->toggle, start, attack.signal + use.end);
        Work(*use.weapon, start, true);
        Work(*use.weapon, attack.signal + use.end, false);
    }
    for (const BossAttack::Gesture& gesture : attack.gestures) {
        Gesticulate(attack, gesture);
    }
    for (const BossPart* part : attack.shaken) {
        Show(part->shaker, 0, attack.signal);
    }
    if (attack.holdsStill || attack.tracksShip) {
        Event(0, "OnUseBeam", 1);
        Event(end, "OnUseBeam", 0);
    }
    if (attack.tracksShip) {
        Event(0, "OnBossTrackX", attack.signal * SIGHTING_SHARE);
        Event(end, "OnBossTrackXReturn", LET_GO_SECONDS);
    }
    std::ranges::copy(attack.events, std::back_inserter(clip.events));
    // Written last, so that the stable sort in Finish leaves it behind the other events at that
    // time.
    Event(clip.seconds, "OnShotTypeEnd");
}

void ClipWriter::Gesticulate(const BossAttack& attack, const BossAttack::Gesture& gesture) {
    // With those same figures the part winds up by 0.7, holds until 1, strikes by 1.25, stays
    // there until 4 and is home at 4.6; a sweep reaches the strike only at 4. The minimum keeps
    // the strike inside an attack shorter than 0.25 seconds.
    const float struck = attack.sweeps ? attack.time : std::min(STRIKE_SECONDS, attack.time);
    const std::pair<float, BossAttack::Pose> poses[] = {
        {attack.signal * 0.7f, gesture.windUp},
        {attack.signal, gesture.windUp},
        {attack.signal + struck, gesture.strike},
        {attack.signal + attack.time, gesture.strike},
        {clip.seconds, {}}};
    for (const auto& [property, value] : POSE_PROPERTIES) {
        Key(*gesture.part->pose, property, {0, BossAttack::Pose{}.*value, Ease::InOutSine, ""});
        for (const auto& [time, pose] : poses) {
            Key(*gesture.part->pose, property, {time, pose.*value, Ease::InOutSine, ""});
        }
    }
}

void ClipWriter::ChangeLooks() {
    // The last phase lists every part that ever changes, so a phase that leaves one alone still
    // keys that part's own picture. Within a phase's list the last entry for a part wins.
    for (const auto& [part, sprite] : boss.phases.back().sprites) {
        std::string shown = part->sprite;
        for (const auto& [changed, replacement] : phase.sprites) {
            shown = changed == part ? replacement : shown;
        }
        Key(part->picture->Object(), Animated::Sprite, {0, 0, Ease::Linear, shown});
    }
    // Earlier phases' losses are in the list too, so they also fall when a phase is skipped.
    for (const BossPart* part : phase.shed) {
        Key(*part->breakaway, Animated::Active, {0, 1, Ease::Linear, ""});
    }
}

void ClipWriter::KeySwitch(const SceneObject* object) {
    if (!object) {
        return;
    }
    // Looking up an object without spans adds an empty list, so it gets the single key at 0 that
    // holds it off.
    const auto& own = spans[object];
    std::vector<float> times{0};
    for (const auto& [from, to] : own) {
        times.insert(times.end(), {from, to});
    }
    std::ranges::sort(times);
    for (const float time : times) {
        // Spans of 0 to 2 and 1 to 3 give on at 0, 1 and 2 and off at 3. Since the end is
        // excluded, a span that begins where another ends keeps the object on.
        const auto covers = [time](auto span) { return span.first <= time && time < span.second; };
        Key(*object, Animated::Active,
            {time, std::ranges::any_of(own, covers) ? 1.0f : 0.0f, Ease::Linear, ""});
    }
}

AnimationClip ClipWriter::Finish() {
    // Entrances keep the toggles of the constant weapons off; the other clips show them from start
    // to end, so a looping shot does not make them blink.
    if (!clip.name.ends_with("Enter")) {
        for (const BossWeapon* weapon : phase.always) {
            ShowThroughout(weapon->toggle);
        }
    }
    for (const BossWeapon& weapon : boss.weapons) {
        if (!weapon.isClaimed) {
            KeySwitch(weapon.toggle);
            KeySwitch(weapon.signal);
            KeySwitch(weapon.sight);
        }
    }
    for (const BossPart& part : boss.parts) {
        KeySwitch(part.shaker);
        // A key before the start only counts on a track that has no others.
        for (const auto& [property, value] : POSE_PROPERTIES) {
            Key(*part.pose, property, {-1, BossAttack::Pose{}.*value, Ease::Linear, ""});
        }
    }
    KeySwitch(boss.phaseBurst);
    for (AnimationTrack& track : clip.tracks) {
        std::ranges::stable_sort(track.keys, {}, &AnimationKey::time);
    }
    // Stable, because order at one time matters: for a gun used from 0 to 1 and then from 1 to 2,
    // the stop was written before the new start and must stay before it.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    return std::move(clip);
}

// A clip that is its own successor loops instead of getting a transition, which is how the main
// shot repeats until something cuts in.
void AddClip(AnimationGraph& graph, ClipWriter& writer, const std::string& next) {
    graph.clips.push_back(writer.Finish());
    graph.clips.back().loops = next == graph.clips.back().name;
    if (!graph.clips.back().loops) {
        graph.transitions.push_back({graph.clips.back().name, next, {}, true});
    }
}

void AddEntrance(const BossBuild& boss, int phase, AnimationGraph& graph) {
    // With an entry of 3 seconds this is 2.1, and the lead-in adds 0.2, so the main shot starts at
    // 2.3.
    const float seconds = phase == 0 ? boss.entrySeconds * 0.7f : PHASE_CHANGE_SECONDS;
    ClipWriter enter(boss, phase, PhaseStateName(phase, "Enter"), seconds);
    enter.CeaseFire();
    enter.ChangeLooks();
    if (phase > 0) {
        enter.ShakeAll(seconds / 2);
        enter.ShowThroughout(boss.phaseBurst);
    }
    AddClip(graph, enter, ShotStateName(phase, 0, "_Pre"));

    ClipWriter leadIn(boss, phase, ShotStateName(phase, 0, "_Pre"), LEAD_IN_SECONDS);
    leadIn.Event(0, "OnShotSwitchBack");
    AddClip(graph, leadIn, ShotStateName(phase, 0));
}

// Only the main shot follows the lead-in. No transition added here leads into the other shots or
// any way out; those are entered from elsewhere, and all of them end in the lead-in.
void AddShot(const BossBuild& boss, int phase, int index, AnimationGraph& graph) {
    const BossAttack& attack = boss.phases[phase].shots[index];
    const std::string leadIn = ShotStateName(phase, 0, "_Pre");
    ClipWriter shot(boss, phase, ShotStateName(phase, index),
                    attack.signal + attack.time + attack.rest);
    if (index == 0) {
        shot.Event(0, "OnMainShotStart");
    } else if (!boss.modular) {
        shot.Event(0, "OnPlayAudio", 0, "BossSwitch");
    }
    shot.Perform(attack);
    AddClip(graph, shot, index == 0 ? ShotStateName(phase, 0) : leadIn);

    ClipWriter wayOut(boss, phase, ShotStateName(phase, index, "_Out"), WAY_OUT_SECONDS);
    wayOut.CeaseFire();
    AddClip(graph, wayOut, leadIn);
}

void AddJump(const BossBuild& boss, int phase, AnimationGraph& graph) {
    const std::string leadIn = ShotStateName(phase, 0, "_Pre");
    ClipWriter warning(boss, phase, PhaseStateName(phase, "JumpPre"), JUMP_WARNING_SECONDS);
    warning.CeaseFire();
    warning.ShakeAll(JUMP_WARNING_SECONDS);
    warning.Event(0, "OnPlayAudio", 0, "BossSwitch");
    warning.Event(0, "OnPlayParticle", 0, "boss_jump");
    warning.Event(JUMP_WARNING_SECONDS, "OnFinishJumpPre");
    AddClip(graph, warning, leadIn);

    ClipWriter jump(boss, phase, PhaseStateName(phase, "Jump"), JUMP_SECONDS);
    jump.Event(0, "OnJump", 1);
    jump.Event(JUMP_SECONDS, "OnJump", 0);
    // It counts as the main shot that it cut short, or a run of jumps would crowd out the attacks.
    jump.Event(JUMP_SECONDS, "OnShotTypeEnd");
    AddClip(graph, jump, leadIn);
}

}  // namespace

AnimationGraph GenerateBossClips(const BossBuild& boss) {
    AnimationGraph graph;
    graph.parameters = {"phase", "IsSpeed", "State", "NextState"};
    for (int phase = 0; phase < std::ssize(boss.phases); ++phase) {
        // Runs before this phase's own clips are added, so it links just the clips of earlier
        // phases. The boss can thus go straight from phase 0 to phase 2, but no link made here
        // leads back.
        for (const AnimationClip& earlier : graph.clips) {
            const AnimationCondition isDue{"phase", AnimationCondition::Test::Equals, phase};
            graph.transitions.push_back(
                {earlier.name, PhaseStateName(phase, "Enter"), {isDue}, false});
        }
        AddEntrance(boss, phase, graph);
        for (int index = 0; index < std::ssize(boss.phases[phase].shots); ++index) {
            AddShot(boss, phase, index, graph);
        }
        if (boss.modular) {
            AddJump(boss, phase, graph);
        }
    }
    return graph;
}
