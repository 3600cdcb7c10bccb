// A component that writes its hooks into a diary, and lets a test act from inside any of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

using Diary = std::vector<std::string>;

class Probe final : public Component {
public:
    explicit Probe(Diary& sharedDiary) : diary(sharedDiary) {}

    /// By the hook's name in the diary.
    std::map<std::string, Action> during;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) {
        diary.push_back(Object().name + " " + hook);
        if (during.contains(hook)) {
            during[hook]();
        }
    }

    Diary& diary;
};
