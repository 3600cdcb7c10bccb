/*
 * Plays the steps that ZelAnimEvent starts, alone or in turn through a group. ZelAnimFire and
 * ZelAnimGroup call MayFire on `owner` without a check, so it must be set before Play.
 * ZelAnimShake needs no event and runs while it is switched on.
 */
#include "enemies/modular/zel_anim_steps.h"

#include <algorithm>

#include "enemies/modular/zel_anim_event.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "engine/scene/scene_object.h"

void ZelAnimBase::OnCreate() {
    if (!target) {
        target = Object();
    }
}

void ZelAnimFire::Play() {
    if (!target || !target->IsActiveInHierarchy() || !IsEnabled() || !owner->MayFire()) {
        return;
    }
    // With neither a shot nor a path the slide still runs, without firing. A path that finds no
    // shot, or a shot that is inactive, cancels the pass.
    VornBaseShot* fired = shot || shotPath.empty() ? shot.Get() : owner->GetShot(shotPath);
    if (fired ? !fired->Object().IsActiveInHierarchy() : !shotPath.empty()) {
        return;
    }
    // Kills this step's old tweens first, so that they don't pull against the new ones.
    Stop(true);
    isPlaying = true;
    const float seconds = duration * shotDelayMult;
    target->SetLocalPosition(from);
    twn = Tween::LocalMove(*target, to, seconds).OnComplete(*this, [this] {
        if (loop && isPlaying) {
            Play();
        }
    });
    if (targetSub) {
        targetSub->SetLocalPosition(fromSub);
        twnSub = Tween::LocalMove(*targetSub, toSub, seconds);
    }
    owner->OnFireShot(fired);
}

void ZelAnimFire::Stop(bool kill) {
    if (kill) {
        twn.Kill();
        twnSub.Kill();
    }
    isPlaying = false;
}

void ZelAnimGroup::Play() {
    if (!owner->MayFire()) {
        return;
    }
    if (stopOnPlay) {
        Stop();
    }
    StopAllSequences();
    Start(PlayInTurn());
}

void ZelAnimGroup::Stop() {
    StopAllSequences();
    for (const ZelAnimInfo& entry : anims) {
        entry.anim->Stop(false);
    }
}

Sequence ZelAnimGroup::PlayInTurn() {
    // The delay also follows the last entry. An empty list must not loop, as it would spin without
    // ever waiting.
    do {
        for (const ZelAnimInfo& entry : anims) {
            entry.anim->Play();
            co_await Seconds(entry.afterDelay * shotDelayMult);
        }
    } while (loop && !anims.empty());
}

void ZelAnimShake::OnEnable() {
    if (!target || std::ranges::count(targets, target) > 0) {
        return;
    }
    targets.push_back(target);
    holdsTarget = true;
    shaking = Start(Shake());
}

void ZelAnimShake::OnDisable() {
    // Only the shaker that claimed the target gives it up and restores it.
    if (!std::exchange(holdsTarget, false)) {
        return;
    }
    std::erase(targets, target);
    shaking.Stop();
    if (target) {
        target->SetLocalPosition(oriPos);
    }
}

Sequence ZelAnimShake::Shake() {
    while (target) {
        target->SetLocalPosition(oriPos + Vector2(0, isUp ? distance : -distance));
        isUp = !isUp;
        co_await Seconds(gap);
    }
}
