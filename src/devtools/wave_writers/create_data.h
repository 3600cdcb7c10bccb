// The two writers of wave tables, each placed on the parent of a wave laid out by hand, and the
// marker of a stone wave that has no behaviour of its own.
#pragma once

#include "engine/scene/component.h"

class Text;

/// Writes the enemy table of its children each time the Space key is released.
class CreateDataChicken final : public Component {
public:
    /// Where it says what it wrote; may be absent.
    Ref<Text> txtReport;

    void Write();
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<SceneObject> own;
};

/// Writes the stone table of its children on its first frame.
class CreateDataRock final : public Component {
public:
    Ref<Text> txtReport;

    void Write();
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<SceneObject> own;
};

class CreateWaveRock final : public Component {};
