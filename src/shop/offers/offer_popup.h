// What the offer popups share. An offer raises a flag in `ItemManager` while it is open, by which a
// purchase finds and hides it, and its close button goes on to whatever the offer interrupted.
#pragma once

#include <utility>

#include "core/popups/singleton_popup.h"
#include "core/sound/sound_manager.h"

template <class T>
class OfferPopup : public ZembraAPI::SingletonPopup<T> {
public:
    /// Hides the offer if it is open; `next` runs either way.
    static void Dismiss(Action next = {}) {
        if (T* offer = T::Existing()) {
            offer->HideThen(std::move(next));
        } else if (next) {
            next();
        }
    }

    /// Unlike `Hide`, it adds to what is already waiting for the offer to go.
    void HideThen(Action next) {
        afterHiding = [first = std::move(afterHiding), next = std::move(next)] {
            for (const Action& step : {first, next}) {
                if (step) {
                    step();
                }
            }
        };
        this->Hide(afterHiding);
    }

protected:
    explicit OfferPopup(bool& openFlag) : isOpen(openFlag) {}

    void Open(Action callback) {
        if (callback) {
            closeAction = std::move(callback);
        }
        isOpen = true;
        ZembraAPI::BasePopup::Show();
    }

    /// For an offer that has nothing to show: it leaves no trace and goes straight on.
    void Skip(const Action& callback) {
        if (!this->IsShowed()) {
            this->Object().DestroyNow();
        }
        if (callback) {
            callback();
        }
    }

    void Close() {
        PlayClick();
        HideThen(closeAction);
    }

    void OnHideStarted() override { isOpen = false; }

    Action closeAction;

private:
    bool& isOpen;
    Action afterHiding;
};
