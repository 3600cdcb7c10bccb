// What the two popups before a battle share: however they are dismissed, the back key included,
// what was chosen goes back into stock.
#pragma once

#include "core/popups/singleton_popup.h"

/// Returns the boosters and the start ship.
void GiveLoadoutBack();
/// Gives back and hides. Over a finished battle there is nothing to return to, so it goes home.
void CloseLoadoutPopup(ZembraAPI::BasePopup& popup);

/// Choices live in memory, while their price has left the profile. For as long as its popup is
/// there this keeps them in the profile too, so that they are given back if the game ends first.
class LoadoutReceipt final : public Component {
public:
    void OnLateFrame() override;
    void OnQuit() override { isQuitting = true; }
    void OnDestroy() override;

private:
    bool isQuitting = false;
};

template <class T>
class LoadoutPopup : public ZembraAPI::SingletonPopup<T> {
public:
    void ClickClose() {
        isLeaving = true;
        CloseLoadoutPopup(*this);
    }

    void Hide() override {
        if (isLeaving) {
            ZembraAPI::BasePopup::Hide();
        } else if (this->IsShowed()) {
            ClickClose();
        }
    }

protected:
    /// Hides with the choices kept.
    void LeaveThen(Action next) {
        isLeaving = true;
        ZembraAPI::BasePopup::Hide(std::move(next));
    }

private:
    bool isLeaving = false;
};
