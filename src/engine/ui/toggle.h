// A button that is on or off, and a group in which only one is on at a time.
#pragma once

#include <vector>

#include "engine/ui/button.h"

class ToggleGroup;

class Toggle final : public Button {
public:
    /// Raised by taps and by `SetOn`, when the state has changed.
    Signal<bool> onValueChanged;

    /// The objects that are active while it is on and while it is off; either may be null.
    void SetMarks(SceneObject* whenOn, SceneObject* whenOff = nullptr);
    void SetGroup(ToggleGroup* newGroup);

    bool IsOn() const { return on; }
    void SetOn(bool value) { Change(value, true); }
    void SetOnSilently(bool value) { Change(value, false); }

    void OnTap() override;

private:
    void Change(bool value, bool notify);
    void ShowMarks();

    bool on = false;
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    Ref<ToggleGroup> group;
};

class ToggleGroup final : public Component {
public:
    /// Whether a tap may switch off the one that is on.
    bool allowsNone = false;

    /// Null when none is on.
    Toggle* Selected() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};
