// A dialog on the shared popup stack. It is made from its template, comes in with its show clip,
// leaves with its hide clip and is then destroyed; nothing of it is kept for the next time.
// Derive from `SingletonPopup`, and build the frame with `AddPopupFrame`.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

class Animator;
class Group;

namespace ZembraAPI {

class BasePopup : public Component {
public:
    /// States of the animator on the popup's own object. Without them it comes and goes at once.
    std::string showAnimationClip;
    std::string hideAnimationClip;

    /// With `overlay` it opens over the other popups; without, it first closes them all. A popup
    /// that is already shown only comes to the top, and keeps its callbacks.
    void Show(Action onShown = {}, bool overlay = true, Action onHidden = {});
    /// Plays the show clip again.
    void Reshow();

    /// An override hides these for its class: add `using BasePopup::Hide;`.
    virtual void Hide();
    /// `onHidden` runs when the popup is already destroyed, so it must not capture `this`.
    void Hide(Action onHidden);
    void OnCloseClick() { Hide(); }

    /// Shown and not yet hiding.
    bool IsShowed() const { return stage == Stage::Shown; }
    /// Playing its hide clip. It is still on the stack, and swallows taps.
    bool IsHiding() const { return stage == Stage::Hiding; }

    int SortOrder() const;
    /// -1 changes nothing.
    void ChangeSortOrder(int newSortOrder);

    /// An override must call this one.
    void OnCreate() override;

protected:
    /// Runs when a shown popup starts to hide, whoever asked for it.
    virtual void OnHideStarted() {}

private:
    enum class Stage : std::uint8_t { Made, Shown, Hiding };

    float ForceHideAllCurrent();
    void AnimateShow();
    void OnShowFinish();
    void AnimateHide();
    void Destroy();
    void PlayThen(const std::string& clip, Action atEnd);
    bool CanPlay(const std::string& clip) const;
    float GetAnimationClipDuration(const std::string& clip) const;

    Stage stage = Stage::Made;
    Ref<Animator> animator;
    Ref<Group> gate;
    Action showCompletedCallback;
    Action hideCompletedCallback;
};

}  // namespace ZembraAPI
