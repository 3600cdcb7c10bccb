// The "phases" of a boss's file with their attacks, and any "clips" that it keys by hand.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "enemies/bosses/loading/boss_build.h"
#include "enemies/bosses/plain_boss.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/platform/json.h"

namespace {

constexpr float USUAL_SIGNAL_SECONDS = 0.9f;
constexpr float SHORTEST_SIGNAL_SECONDS = 0.4f;

const std::map<std::string_view, Animated> PROPERTIES{
    {"x", Animated::X},         {"y", Animated::Y},           {"angle", Animated::Angle},
    {"scale", Animated::Scale}, {"scaleX", Animated::ScaleX}, {"scaleY", Animated::ScaleY}};

// An entry is a bare name or [name, start, end]. The attack's signal and time must be read first,
// since they supply the default end and the limits checked here.
void ReadUses(BossBuild& boss, FieldReader& fields, BossAttack& attack) {
    const Json* uses = fields.Find("use");
    for (const Json& use : uses ? *uses : Json::array()) {
        const Json row = use.is_array() ? use : Json::array({use});
        const float start = row.size() > 1 ? row[1].get<float>() : 0;
        // With a time of 2, ["gun", 0.5] fires from 0.5 to 2, and a bare "gun" from 0 to 2.
        const float end = row.size() > 2 ? row[2].get<float>() : attack.time;
        if (start < 0 || end <= start || end > attack.time) {
            fields.Refuse("use", "[name, start, end] must lie within the attack's time");
        }
        for (const BossWeapon* weapon : boss.Weapons(fields, "use", row.at(0).get<std::string>())) {
            attack.uses.push_back({weapon, start, end});
            attack.holdsStill = attack.holdsStill || weapon->isBeam;
            // A main attack has no signal by default, so one that uses a beam must ask for at
            // least 0.4 seconds itself.
            if (weapon->isBeam && attack.signal < SHORTEST_SIGNAL_SECONDS) {
                fields.Refuse("signal", "a beam needs a warning");
            }
        }
    }
}

// Values that the file leaves out keep what the pose already holds, which is what lets a strike
// build on its wind-up.
void ReadPose(const Json& description, const std::string& where, BossAttack::Pose& pose) {
    FieldReader fields(description, where);
    fields.Read("x", pose.x);
    fields.Read("y", pose.y);
    fields.Read("angle", pose.angle);
    pose.scale = ReadPositive(fields, "scale", pose.scale);
    fields.Finish();
}

/// A wind-up is held through the strike, except where the strike says otherwise.
void ReadGestures(BossBuild& boss, FieldReader& fields, std::string_view key, BossAttack& attack) {
    const Json* poses = fields.Find(key);
    if (!poses) {
        return;
    }
    for (const auto& item : poses->items()) {
        for (const BossPart* part : boss.Parts(fields, key, item.key())) {
            // Each part has one gesture per attack, so the strike finds the entry that the wind-up
            // made.
            auto gesture = std::ranges::find(attack.gestures, part, &BossAttack::Gesture::part);
            if (gesture == attack.gestures.end()) {
                gesture = attack.gestures.insert(gesture, {part, {}, {}});
            }
            // The wind-up is read into the strike and then copied, so "windUp" must be read before
            // "strike". A wind-up of y 0.5 and angle 10 followed by a strike of angle -20 strikes
            // at y 0.5 and angle -20. A part named under "strike" alone keeps the default wind-up.
            ReadPose(item.value(), fields.PlaceOf(key), gesture->strike);
            if (key == "windUp") {
                gesture->windUp = gesture->strike;
            }
        }
    }
}

// Reads the timing first, because the weapons and events are checked against it.
BossAttack ReadAttack(BossBuild& boss, FieldReader& fields, bool isMain) {
    BossAttack attack;
    attack.signal = isMain ? 0 : USUAL_SIGNAL_SECONDS;
    fields.Read("signal", attack.signal);
    if (attack.signal < (isMain ? 0 : SHORTEST_SIGNAL_SECONDS)) {
        fields.Refuse("signal", "is too short to be seen");
    }
    attack.time = ReadPositive(fields, "time", attack.time);
    attack.rest = ReadPositive(fields, "rest", attack.rest);
    ReadUses(boss, fields, attack);
    ReadGestures(boss, fields, "windUp", attack);
    ReadGestures(boss, fields, "strike", attack);
    fields.Read("sweep", attack.sweeps);
    // Comes after the uses, so the file can overrule the stillness that a beam sets.
    fields.Read("hold", attack.holdsStill);
    fields.Read("track", attack.tracksShip);
    for (const std::string& name : ReadNames(fields, "shake")) {
        std::ranges::copy(boss.Parts(fields, "shake", name), std::back_inserter(attack.shaken));
    }
    attack.events = ReadEvents(fields);
    for (AnimationEvent& event : attack.events) {
        // The file counts events from the start of the strike, while the attack starts with its
        // signal. With a signal of 0.9, an event at -0.5 lands at 0.4, within the wind-up, and one
        // at 0 lands at 0.9.
        event.time += attack.signal;
        if (event.time < 0 || event.time > attack.signal + attack.time + attack.rest) {
            fields.Refuse("events", "must lie within the attack");
        }
    }
    return attack;
}

void ReadLooks(BossBuild& boss, FieldReader& fields, BossPhase& phase) {
    // The phase being read is not yet in the list, so back() is the one before it. Changed looks
    // and lost parts thus carry over, and this phase's own entries follow the inherited ones.
    if (!boss.phases.empty()) {
        phase.sprites = boss.phases.back().sprites;
        phase.shed = boss.phases.back().shed;
    }
    if (const Json* sprites = fields.Find("sprites")) {
        for (const auto& item : sprites->items()) {
            const auto sprite = boss.SpriteName(fields, "sprites", item.value().get<std::string>());
            for (const BossPart* part : boss.Parts(fields, "sprites", item.key())) {
                phase.sprites.emplace_back(part, sprite);
            }
        }
    }
    for (const std::string& name : ReadNames(fields, "shed")) {
        std::ranges::copy(boss.Parts(fields, "shed", name), std::back_inserter(phase.shed));
    }
    // A part can be hit when it has a shape that does not absorb shots and does not ride on
    // something shed.
    const auto canBeHit = [&](const BossPart& part) {
        const auto carries = [&](const BossPart* lost) { return part.IsCarriedBy(*lost); };
        return part.shape && !part.absorbs && std::ranges::none_of(phase.shed, carries);
    };
    if (std::ranges::none_of(boss.parts, canBeHit)) {
        fields.Refuse("shed", "leaves nothing that can be hit");
    }
}

void ReadTrigger(PlainBoss& plain, FieldReader& fields, const BossPhase& phase) {
    PlainBoss::Phase& trigger = plain.phases.emplace_back();
    // The main attack stands first in the shots and is not counted.
    trigger.attackCount = static_cast<int>(phase.shots.size()) - 1;
    trigger.below = ReadPositive(fields, "below", 1);
    if (const Json* when = fields.Find("when")) {
        // The condition is a pair of a parameter's name and a whole number.
        trigger.parameter = when->at(0).get<std::string>();
        trigger.value = when->at(1).get<int>();
    }
    // This phase's trigger is already in the list, so a size of 1 means the first phase, which may
    // leave both out.
    if (plain.phases.size() > 1 && trigger.below >= 1 && trigger.parameter.empty()) {
        fields.Refuse("below", "a later phase needs 'below' or 'when'");
    }
}

// Fills in one phase and adds it to the boss as the last step, since ReadLooks takes the back of
// the list for the phase before.
void ReadPhase(BossBuild& boss, FieldReader& fields) {
    BossPhase phase;
    FieldReader main(fields.Require("main"), fields.PlaceOf("main"));
    // Must be pushed ahead of the attacks: index 0 marks the main attack for TieAttacks and for
    // the attack count of a plain boss.
    phase.shots.push_back(ReadAttack(boss, main, true));
    main.Finish();
    ForEachEntry(fields, "attacks", [&](FieldReader& attack) {
        phase.shots.push_back(ReadAttack(boss, attack, false));
    });
    for (const std::string& name : ReadNames(fields, "always")) {
        std::ranges::copy(boss.Weapons(fields, "always", name), std::back_inserter(phase.always));
    }
    // Weapons that are always on have no signal of their own that could announce a beam.
    if (std::ranges::any_of(phase.always, &BossWeapon::isBeam)) {
        fields.Refuse("always", "a beam needs a warning");
    }
    ReadLooks(boss, fields, phase);
    if (boss.modular) {
        fields.Read("jump", phase.jumpChance);
        // These are read when the modules are made.
        for (const char* key : {"modules", "critical", "jumpers"}) {
            fields.Find(key);
        }
    } else {
        ReadTrigger(boss.root.Require<PlainBoss>(), fields, phase);
    }
    boss.phases.push_back(std::move(phase));
}

void ReadTrack(BossBuild& boss, FieldReader& fields, AnimationClip& clip) {
    const auto property = PROPERTIES.find(fields.RequireText("property"));
    // Refuse must not return here, since the property is used right below.
    if (property == PROPERTIES.end()) {
        fields.Refuse("property", "must be x, y, angle, scale, scaleX or scaleY");
    }
    AnimationTrack track{"", property->second, {}};
    for (const std::vector<float>& key : ReadRows(fields, "keys", 2, 2)) {
        track.keys.push_back({key[0], key[1], Ease::InOutSine, ""});
    }
    // Keys may come in whatever order the file has them; two at the same time keep the file's
    // order.
    std::ranges::stable_sort(track.keys, {}, &AnimationKey::time);
    // One entry yields a track for each copy of the part, all with the same keys but each with the
    // path to its own pose.
    for (const BossPart* part : boss.Parts(fields, "part", fields.RequireText("part"))) {
        track.path = boss.PathTo(*part->pose);
        clip.tracks.push_back(track);
    }
}

// Replaces a generated clip of the same name, so the graph must already hold its clips. A new name
// is refused.
void ReadClip(BossBuild& boss, FieldReader& fields, AnimationGraph& graph) {
    AnimationClip clip;
    clip.name = fields.RequireText("name");
    clip.seconds = ReadPositive(fields, "time", 0);
    ForEachEntry(fields, "tracks", [&](FieldReader& track) { ReadTrack(boss, track, clip); });
    clip.events = ReadEvents(fields);
    // LastValue walks the events in this order and would otherwise pick the wrong one as last.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    const auto generated = std::ranges::find(graph.clips, clip.name, &AnimationClip::name);
    if (generated == graph.clips.end()) {
        fields.Refuse("name", "must be one of the boss's states, such as P0_S1");
    }
    // Whether the clip loops is not for the file to say; it is taken over before the old clip is
    // overwritten.
    clip.loops = generated->loops;
    *generated = std::move(clip);
}

/// The last value that the clip gives the event; 0 when it never raises it.
float LastValue(const AnimationClip& clip, std::string_view name) {
    float value = 0;
    for (const AnimationEvent& event : clip.events) {
        // Events beyond the clip's end are passed over, so a reset placed there does not count.
        value = event.name == name && event.time <= clip.seconds ? event.number : value;
    }
    return value;
}

void CheckClip(FieldReader& file, const AnimationClip& clip) {
    // True when the last underscore is the one that starts "_S": in P0_S1 both are at 2, while in
    // a name like P0_S1_End they are at 2 and 5.
    const bool isShot = clip.name.find("_S") == clip.name.rfind('_');
    const auto endsShot = [&](const AnimationEvent& event) {
        return event.name == "OnShotTypeEnd" && event.time <= clip.seconds;
    };
    if (isShot && std::ranges::none_of(clip.events, endsShot)) {
        file.Refuse("clips", fmt::format("{} never raises OnShotTypeEnd", clip.name));
    }
    for (const char* flag : {"OnJump", "OnUseBeam"}) {
        // A clip that raises OnJump with 1 at 0.2 and with 0 at 0.8 ends on 0 and passes; without
        // the second event it ends on 1 and is refused.
        if (LastValue(clip, flag) > 0) {
            file.Refuse("clips", fmt::format("{} turns {} on but not off", clip.name, flag));
        }
    }
}

}  // namespace

// Needs the parts and weapons to be read already, since the attacks look them up by name. A plain
// boss has no upper limit on phases.
void ReadBossPhases(BossBuild& boss, FieldReader& file) {
    ForEachEntry(file, "phases", [&](FieldReader& fields) { ReadPhase(boss, fields); });
    const int count = static_cast<int>(boss.phases.size());
    if (count == 0 || (boss.modular && count > ZelBossController::MAX_PHASES)) {
        file.Refuse("phases", "a boss needs one, and a modular boss has three at most");
    }
}

void ReadBossClips(BossBuild& boss, FieldReader& file, AnimationGraph& graph) {
    ForEachEntry(file, "clips", [&](FieldReader& fields) { ReadClip(boss, fields, graph); });
    // Checks the whole graph after all replacements, so the generated clips that the file left
    // alone are held to the same rules.
    for (const AnimationClip& clip : graph.clips) {
        CheckClip(file, clip);
    }
}
