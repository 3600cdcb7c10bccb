// The choice of the boss's next shot.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "battle/flow/game_manager.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"

std::string ShotStateName(int phase, int shot, std::string_view postFix) {
    return fmt::format("P{}_S{}{}", phase, shot, postFix);
}

std::string PhaseStateName(int phase, std::string_view state) {
    return fmt::format("P{}_{}", phase, state);
}

// Both an inactive animator and one without a clip give empty text, so a caller must check the
// length before indexing it.
std::string ZelBossController::currentClipName() const {
    const bool playing = anim->Object().IsActiveInHierarchy() && anim->CurrentClip();
    return playing ? anim->CurrentClip()->name : std::string();
}

void ZelBossController::EndShotCycle(std::array<int, 2> idleRange) {
    const std::string clip = currentClipName();
    const bool hasPhase = clip.size() > 1 && std::isdigit(static_cast<unsigned char>(clip[1]));
    // The second character is the phase: in phase 2, a leftover "P1_S0" gives 1 and must not count
    // toward the new phase.
    if (!hasPhase || clip[1] - '0' < currentPhase) {
        return;
    }
    // Counted before the jump check, so that a cycle ending in mid-jump still brings the next
    // switch nearer.
    ++mainShotCount;
    if (isJumping) {
        return;
    }
    const bool hasChoice = GameManager::state == GameManager::State::Playing &&
                           listPhaseShots[currentPhase].size() > 1;
    // With a main shot and a range of {2, 4}, a count of 1 is too early, 2 and 3 leave it to
    // `switchShotChance`, and 4 is certain. Without a main shot the switch is due at once.
    const auto isDue = [&] {
        return mainShotCount >= idleRange[1] ||
               (mainShotCount >= idleRange[0] && switchShotChance > Random::Value()) ||
               !HasMainShot();
    };
    if (hasChoice && isDue()) {
        mainShotCount = 0;
        SwitchShotType(NO_INDEX, "");
    } else if (manualMainShot) {
        SwitchShotType(0, "_Pre");
    }
}

void ZelBossController::SwitchShotType(int typeIndex, std::string_view postFix) {
    if (typeIndex < 0) {
        typeIndex = GetNextShotIndex();
    }
    if (typeIndex == NO_INDEX) {
        return;
    }
    currentShotTypeIndex = typeIndex;
    currentShotTypeName = ShotStateName(currentPhase, typeIndex, postFix);
    anim->Play(currentShotTypeName);
    if (typeIndex > 0 && asShotSwitch) {
        asShotSwitch->Play();
    }
}

int ZelBossController::GetNextShotIndex() {
    if (phaseShotRandom.empty()) {
        InitPhaseShotRandom();
    }
    // A refill copies the phase's whole list, held-back shots included, so the filter has to
    // follow it. What it drops comes back with a later refill, once released.
    FilterTmpDisabledShots();
    if (phaseShotRandom.empty()) {
        return NO_INDEX;
    }
    const auto drawn = phaseShotRandom.begin() + Random::Int(0, std::ssize(phaseShotRandom));
    const int index = *drawn;
    phaseShotRandom.erase(drawn);
    return index;
}

void ZelBossController::InitPhaseShotRandom() {
    phaseShotRandom = listPhaseShots[currentPhase];
    std::erase(phaseShotRandom, 0);
}

void ZelBossController::FilterTmpDisabledShots() {
    for (const int index : tmpDisabledShots) {
        std::erase(phaseShotRandom, index);
    }
}

void ZelBossController::HoldBackShot(int index) {
    if (std::ranges::count(tmpDisabledShots, index) == 0) {
        tmpDisabledShots.push_back(index);
    }
}

Sequence ZelBossController::ReleaseShotLater(int index, int phase) {
    co_await Seconds(enableShotDelay);
    // The same index means another shot in another phase, so a release that outlives its phase is
    // dropped.
    if (currentPhase == phase) {
        std::erase(tmpDisabledShots, index);
    }
}

void ZelBossController::RemoveShotsOf(ZelBaseModule& child, const std::string& playingClip) {
    for (const int shot : child.disableShotsOnDes) {
        const auto carriers = listPhaseShotModules[currentPhase].find(shot);
        if (carriers == listPhaseShotModules[currentPhase].end()) {
            continue;
        }
        std::erase(carriers->second, Ref<ZelBaseModule>(child));
        // A shot carried by two modules outlives the first and goes with the second. A zero from
        // `std::erase` means it had already left the list, and the animator is then left alone.
        if (!carriers->second.empty() || std::erase(listPhaseShots[currentPhase], shot) == 0) {
            continue;
        }
        anim->SetBool(ShotStateName(currentPhase, shot), false);
        const std::string wayOut = currentShotTypeName + "_Out";
        if (child.autoDesAnim && shot == currentShotTypeIndex && wayOut != playingClip) {
            anim->Play(wayOut);
        }
        // The bag may still hold the lost shot, so it is filled anew, which also brings back shots
        // already drawn.
        InitPhaseShotRandom();
    }
}
