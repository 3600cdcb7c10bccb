// The usual way from one scene to the next: it covers the switch with an overlay that swallows
// taps, and takes the play mode from the name of a loading scene. It lives for the whole run.
#pragma once

#include <string>
#include <string_view>

#include "core/singletons/singleton.h"

class WaitScene final : public Singleton<WaitScene> {
public:
    Ref<SceneObject> contentLoading;
    /// The overlay of a purchase in progress.
    Ref<SceneObject> objLoadInapp;
    /// Switched on as the overlay goes, to fade the new scene in. It takes no taps.
    Ref<SceneObject> reveal;

    void LoadScene(std::string_view nameScene);
    /// Loads the last scene asked for again, without overlay or change of mode.
    void Load();
    const std::string& NameSceneNext() const { return nameSceneNext; }

    /// Holds the overlay on, through any load, until `HideLoading`.
    void ShowLoading();
    void HideLoading();

    /// The purchase overlay goes by itself after 30 seconds.
    void ShowProcessInapp();
    void HideProcessInapp();

    void OnCreate() override;
    void OnFrame() override;

private:
    Sequence ProcessInapp();

    std::string nameSceneNext;
    bool isLoading = false;
    bool isForceShowLoading = false;
};
