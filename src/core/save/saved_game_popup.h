// Asks whether to restore a profile found in the cloud or to keep the one on the device, showing
// the level and the money of each.
#pragma once

#include "core/popups/singleton_popup.h"
#include "core/save/saved_game_manager.h"

class Text;

/// The summary of one profile.
class GameStateItem final : public Component {
public:
    Ref<Text> level;
    Ref<Text> gold;
    Ref<Text> crystal;

    void SetInfo(int levelReached, int goldOwned, int crystalsOwned);
};

class SavedGamePopup final : public ZembraAPI::SingletonPopup<SavedGamePopup> {
public:
    Ref<GameStateItem> oldGameStateItem;
    Ref<GameStateItem> currentGameStateItem;

    void OnFirstFrame() override;

    /// Also shows the popup. The choice is reported once it has closed.
    void SetData(const SyncData& oldData, RestoreChoice onChoice);

    void OnClickRestore() { Choose(true); }
    void OnClickKeep() { Choose(false); }

private:
    void Choose(bool restore);

    RestoreChoice callback;
};
