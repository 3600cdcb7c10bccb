/*
 * Takes a popup through its stages: made invisible, shown, hiding, destroyed. `Show` puts it on
 * the manager's stack and starts the show clip, at once or after a wait; `Hide` starts the hide
 * clip, at whose end `Destroy` takes it off the stack. Each clip's end is a scheduled call, and a
 * clip that cannot play is skipped, so the same steps follow without delay. The stage is set
 * before other code is called, because the manager reads it to place the dim overlay.
 */
#include "core/popups/base_popup.h"

#include <utility>

#include "core/debug/trel_debug.h"
#include "core/popups/popup_manager.h"
#include "core/singletons/type_name.h"
#include "engine/motion/animator.h"
#include "engine/ui/group.h"

namespace ZembraAPI {

void BasePopup::OnCreate() {
    // Merely asking for a popup makes one, and that must not be seen or get in the way.
    gate = Object().Add<Group>();
    gate->SetAlpha(0);
    gate->blocksTaps = false;
    gate->interactable = false;

    animator = Object().Get<Animator>();
    if (animator) {
        animator->SetEnabled(false);
    }
    // This only logs. The popup still works, since `AnimateShow` and `AnimateHide` go straight to
    // their last step when a clip is missing.
    if (!CanPlay(showAnimationClip) || !CanPlay(hideAnimationClip)) {
        TrelDebug::LogMessage(
            "Chưa gán Animator hoặc showAnimationClip, hideAnimationClip  cho popup " +
                ShortTypeName(typeid(*this)),
            true);
    }
}

void BasePopup::Show(Action onShown, bool overlay, Action onHidden) {
    if (IsHiding()) {
        return;
    }
    PopupManager& manager = PopupManager::Instance();
    if (IsShowed()) {
        manager.MoveElementToTopStack(*this);
        Reshow();
        return;
    }
    showCompletedCallback = std::move(onShown);
    hideCompletedCallback = std::move(onHidden);
    stage = Stage::Shown;
    const float waitTime = overlay ? 0 : ForceHideAllCurrent();
    manager.MoveElementToTopStack(*this);
    // During the wait the popup already counts as shown and is on the stack, but its gate is still
    // closed. A second `Show` in that time goes to `Reshow`, which drops the wait if there is a
    // show clip to play.
    if (waitTime > 0) {
        Schedule("AnimateShow", waitTime, [this] { AnimateShow(); });
    } else {
        AnimateShow();
    }
}

void BasePopup::Reshow() {
    if (IsShowed() && CanPlay(showAnimationClip)) {
        CancelScheduled("AnimateShow");
        AnimateShow();
    }
}

void BasePopup::Hide() {
    if (!IsShowed()) {
        return;
    }
    // Set before the hook runs, so that a call to this method from within `OnHideStarted` returns
    // at the test above.
    stage = Stage::Hiding;
    OnHideStarted();
    AnimateHide();
}

void BasePopup::Hide(Action onHidden) {
    // Replaces the callback given to `Show`. On a popup that is already hiding, the new one still
    // runs when the hide clip ends.
    hideCompletedCallback = std::move(onHidden);
    BasePopup::Hide();
}

int BasePopup::SortOrder() const {
    return Object().SiblingIndex();
}

void BasePopup::ChangeSortOrder(int newSortOrder) {
    if (newSortOrder != -1) {
        Object().SetSiblingIndex(newSortOrder);
    }
}

float BasePopup::ForceHideAllCurrent() {
    PopupManager& manager = PopupManager::Instance();
    float waitTime = 0;
    while (BasePopup* top = manager.Top()) {
        // Removed before it is told to hide, because `Hide` does nothing to a popup that is
        // already hiding; left on the stack, that one would be the top forever and the loop would
        // not end.
        manager.Remove(*top);
        waitTime += top->GetAnimationClipDuration(hideAnimationClip);
        top->Hide();
    }
    return waitTime;
}

void BasePopup::AnimateShow() {
    gate->SetAlpha(1);
    gate->blocksTaps = true;
    gate->interactable = true;
    if (CanPlay(showAnimationClip)) {
        PlayThen(showAnimationClip, [this] { OnShowFinish(); });
    } else {
        OnShowFinish();
    }
}

void BasePopup::OnShowFinish() {
    if (showCompletedCallback) {
        showCompletedCallback();
    }
}

void BasePopup::AnimateHide() {
    // A popup can be hidden while its show is still waiting. Without this, the delayed show would
    // open the gate again during the hide clip.
    CancelScheduled("AnimateShow");
    // `blocksTaps` stays on, so taps do not reach what lies below while the clip plays.
    gate->interactable = false;
    // The stage is already Hiding, so the dim overlay moves under the next shown popup, or goes
    // off.
    PopupManager::Instance().ChangeTransparentOrder();
    if (CanPlay(hideAnimationClip)) {
        PlayThen(hideAnimationClip, [this] { Destroy(); });
    } else {
        Destroy();
    }
}

void BasePopup::Destroy() {
    PopupManager& manager = PopupManager::Instance();
    // Taken out first because destroying the object ends this component too. After `DestroyNow`
    // only the locals may be used, not the members.
    const Action onHidden = std::exchange(hideCompletedCallback, {});
    manager.Remove(*this);
    Object().DestroyNow();
    if (onHidden) {
        onHidden();
    }
    manager.ResetOrder();
}

void BasePopup::PlayThen(const std::string& clip, Action atEnd) {
    animator->SetEnabled(true);
    animator->Play(clip);
    Schedule("PopupClipEnd", GetAnimationClipDuration(clip), std::move(atEnd));
}

bool BasePopup::CanPlay(const std::string& clip) const {
    return animator && animator->HasState(clip);
}

float BasePopup::GetAnimationClipDuration(const std::string& clip) const {
    // `CanPlay` covers both a missing animator and an unknown state; either gives 0 seconds, which
    // callers take as no wait.
    return CanPlay(clip) ? animator->FindClip(clip)->seconds : 0;
}

}  // namespace ZembraAPI
