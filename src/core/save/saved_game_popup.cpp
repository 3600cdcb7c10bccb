/*
 * Fills two profile summaries, one from the stored values and one from the record on offer, and
 * hands the player's click to the callback after the popup has hidden.
 */
#include "core/save/saved_game_popup.h"

#include <utility>

#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/text.h"

void GameStateItem::SetInfo(int levelReached, int goldOwned, int crystalsOwned) {
    level->SetText(std::to_string(levelReached));
    gold->SetText(Grouped(goldOwned));
    crystal->SetText(Grouped(crystalsOwned));
}

void SavedGamePopup::OnFirstFrame() {
    currentGameStateItem->SetInfo(Progress::LEVEL.GetOr(1), Balance::GOLD.GetOr(1),
                                  Balance::CRYSTALS.GetOr(1));
}

void SavedGamePopup::SetData(const SyncData& oldData, RestoreChoice onChoice) {
    callback = std::move(onChoice);
    oldGameStateItem->SetInfo(oldData.level, oldData.gold, oldData.crystals);
    Show();
}

void SavedGamePopup::Choose(bool restore) {
    // The callback is copied into the closing step, so a `SetData` before the popup has gone
    // cannot change what this click answers.
    Hide([onChoice = callback, restore] {
        if (onChoice) {
            onChoice(restore);
        }
    });
}
