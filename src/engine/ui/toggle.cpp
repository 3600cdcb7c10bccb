/*
 * Keeps a button's state, its two marks and its group in step. Each change of state goes through
 * `Change`, which does nothing when the value is the same and otherwise switches off the group's
 * previous choice.
 */
#include "engine/ui/toggle.h"

void Toggle::SetMarks(SceneObject* whenOn, SceneObject* whenOff) {
    onMark = whenOn;
    offMark = whenOff;
    ShowMarks();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group) {
        std::erase(group->members, Ref(this));
    }
    group = newGroup;
    if (!newGroup) {
        return;
    }
    if (newGroup->Selected()) {
        SetOnSilently(false);
    }
    newGroup->members.emplace_back(this);
}

void Toggle::OnTap() {
    if (!on || !group || group->allowsNone) {
        SetOn(!on);
    }
    Button::OnTap();
}

void Toggle::Change(bool value, bool notify) {
    if (value == on) {
        return;
    }
    // Looked up before `on` changes, or the search could find this toggle itself. The previous one
    // raises its signal before this one does.
    Toggle* previous = value && group ? group->Selected() : nullptr;
    on = value;
    ShowMarks();
    if (previous) {
        previous->Change(false, notify);
    }
    if (notify) {
        onValueChanged.Raise(value);
    }
}

void Toggle::ShowMarks() {
    if (onMark) {
        onMark->SetActive(on);
    }
    if (offMark) {
        offMark->SetActive(!on);
    }
}

Toggle* ToggleGroup::Selected() const {
    for (const Ref<Toggle>& member : members) {
        if (member && member->IsOn()) {
            return member.Get();
        }
    }
    return nullptr;
}
