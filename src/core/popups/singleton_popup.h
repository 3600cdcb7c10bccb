// The base of every popup class. `X::Instance().Show(...)` makes the popup from the template that
// the catalog lists under the class's name, unless one is already open.
#pragma once

#include <typeinfo>

#include "core/popups/base_popup.h"
#include "engine/scene/scene_object.h"

namespace ZembraAPI {

/// Throws when the catalog has no popup of that class.
SceneObject& MakePopupObject(const std::type_info& type);

template <class T>
class SingletonPopup : public BasePopup {
public:
    /// Never one that is hiding: that one finishes with its own callback, and a fresh one is made.
    static T& Instance() {
        T* existing = Existing();
        return existing ? *existing : MakePopupObject(typeid(T)).template Require<T>();
    }

    /// Null when there is none, or when it is hiding.
    static T* Existing() {
        T* popup = static_cast<T*>(newest.Get());
        return popup && !popup->IsHiding() ? popup : nullptr;
    }

    /// An override must call this one.
    void OnCreate() override {
        newest = this;
        BasePopup::OnCreate();
    }

protected:
    /// True when a newer popup of this class exists. Flags and panels that the two share are then
    /// the newer one's: ask before resetting them in `OnDisable`, `OnDestroy` or a hide callback.
    bool IsSuperseded() const { return newest && newest.Get() != this; }

private:
    static inline Ref<BasePopup> newest;
};

}  // namespace ZembraAPI
