/*
 * Fires a list of patterns from a sequence. OnFirstFrame starts StartLater, which waits and then
 * calls StartShotRoutine; that starts ShotRoutine only if the setup passes and no routine is
 * running. Pauses are counted from the call to a pattern, not from the end of its volley, so
 * volleys of different patterns can overlap.
 */
#include "enemies/patterns/vorn_shot_ctrl.h"

#include <algorithm>

#include "enemies/loot/boss_fire_drops.h"
#include "enemies/movement/path_movement.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"

void VornShotCtrl::OnCreate() {
    const auto* path = checkMove ? Object().Get<Hollin::Fenlow::PathMovement>() : nullptr;
    if (path) {
        // Added to the set delay: 1 second plus a `durationMove` of 3 makes 4. It must be done
        // before OnFirstFrame, when the wait begins.
        _StartOnAwakeDelay += path->cuverPath ? path->durationMove : path->delayTimeStart;
    }
}

void VornShotCtrl::OnFirstFrame() {
    if (_StartOnAwake) {
        Start(StartLater());
    }
}

void VornShotCtrl::StartShotRoutine() {
    if (IsSetUp() && !_Shooting) {
        Start(ShotRoutine());
    }
}

void VornShotCtrl::StopShotRoutine() {
    // Ends a start delay still running as well. A stopped routine does not reach its own last
    // line, so the flag is cleared here.
    StopAllSequences();
    _Shooting = false;
}

void VornShotCtrl::SetShoot(const VornShotCtrl& other) {
    _Loop = other._Loop;
    _StartOnAwakeDelay = other._StartOnAwakeDelay;
    _StartOnAwake = other._StartOnAwake;
    // Both lists need an entry, as `at` throws on an empty one. Later pauses and all patterns stay
    // as they were.
    _ShotList.at(0)._AfterDelay = other._ShotList.at(0)._AfterDelay;
}

Sequence VornShotCtrl::StartLater() {
    if (_StartOnAwakeDelay > 0) {
        co_await VornUtil::WaitForSeconds(_StartOnAwakeDelay);
    }
    StartShotRoutine();
}

bool VornShotCtrl::IsSetUp() const {
    if (_ShotList.empty()) {
        Log::Warn("Cannot shot because ShotList is not set.");
        return false;
    }
    const bool hasShot = std::ranges::any_of(
        _ShotList, [](const ShotInfo& entry) { return static_cast<bool>(entry._ShotObj); });
    // One positive pause is enough, and an entry without a pattern can supply it.
    const bool hasDelay = std::ranges::any_of(
        _ShotList, [this](const ShotInfo& entry) { return entry._AfterDelay * shotDelayMult > 0; });
    if (!hasShot) {
        Log::Warn("Cannot shot because all ShotObj of ShotList is not set.");
    }
    if (!hasDelay) {
        Log::Warn("Cannot shot because all AfterDelay of ShotList is zero.");
    }
    return hasShot && hasDelay;
}

Sequence VornShotCtrl::ShotRoutine() {
    _Shooting = true;
    do {
        bool hasWaited = false;
        // Each cycle uses up a fresh copy, so edits to `_ShotList` show from the next cycle.
        for (std::vector<ShotInfo> left = _ShotList; !left.empty();) {
            const int index = _AtRandom ? Random::Int(0, static_cast<int>(left.size())) : 0;
            // Copied out, because the erase removes the slot while the pattern and delay are still
            // needed.
            const ShotInfo entry = left[index];
            left.erase(left.begin() + index);
            if (entry._ShotObj) {
                Fire(*entry._ShotObj);
            }
            if (const float delay = entry._AfterDelay * shotDelayMult; delay > 0) {
                hasWaited = true;
                co_await VornUtil::WaitForSeconds(delay);
            }
        }
        // The multiplier can fall to 0 after the start, and the loop would then never yield.
        if (_Loop && !hasWaited) {
            co_await VornUtil::WaitForSeconds(0);
        }
    } while (_Loop);
    _Shooting = false;
}

void VornShotCtrl::Fire(VornBaseShot& shot) {
    // Set before firing, so that the pattern takes its axis from this gun and not from one among
    // its parents.
    shot.SetShotCtrl(*this);
    shot.Shot();
    RollBossFireDrops(Object().Position(), isBoss);
}
