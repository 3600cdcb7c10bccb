/*
 * Opens the popup that sets a saved record beside the current profile, reads the figures on both
 * sides, then taps one of the two buttons. The choice arrives through a callback, true for restore
 * and false for keep.
 */
#include "core/save/saved_game_popup.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

using SavedGamePopupTest = GameTest;

TEST_F(SavedGamePopupTest, ShowsBothProfilesAndReportsTheChoiceOnceClosed) {
    Store::SetInt("Gold", 250);
    SyncData record;
    record.level = 37;
    record.gold = 1234567;
    record.crystals = 890;
    for (const bool restore : {true, false}) {
        // Starts empty on each pass, so a callback that didn't run can't pass for a choice of
        // false.
        std::optional<bool> choice;
        SavedGamePopup& popup = SavedGamePopup::Instance();
        popup.SetData(record, [&](bool chosen) { choice = chosen; });
        Wait(1);
        EXPECT_EQ(popup.oldGameStateItem->gold->GetText(), "1,234,567");
        EXPECT_EQ(popup.currentGameStateItem->gold->GetText(), "250");
        // No level was stored, so the current side shows the starting level.
        EXPECT_EQ(popup.currentGameStateItem->level->GetText(), "1");

        Run(restore ? "tap btnRestore" : "tap btnKeep");
        Wait(1);
        EXPECT_EQ(choice, restore);
        // The popup must be gone, or the next pass would reuse it.
        EXPECT_EQ(SavedGamePopup::Existing(), nullptr);
    }
}

}  // namespace
