/*
 * Lists the shared dialogs with sample texts and values, each behind a function that runs only
 * when its screen is opened. Translated texts are therefore looked up at that moment, in the
 * language then in use. The confirm dialog gets a handler that does nothing, so accepting it has
 * no further effect from here.
 */
#include "core/dialogs/dialog_confirm.h"
#include "core/dialogs/small_popups.h"
#include "core/dialogs/ui_dialog_message.h"
#include "core/dialogs/ui_wating.h"
#include "core/localization/tr.h"
#include "core/save/saved_game_popup.h"
#include "core/save/sync_data.h"
#include "drive/commands/popups/popup_samples.h"

namespace {

constexpr std::string_view TITLE = "Fleet command";
constexpr std::string_view NEWS = "A new sector has been charted. Report to the hangar, pilot!";

// Offers a made-up save built on the spot, so the sample does not read the player's real one.
void OfferRestore() {
    SyncData saved;
    saved.level = 42;
    saved.gold = 128'500;
    saved.crystals = 76;
    SavedGamePopup::Instance().SetData(saved, {});
}

}  // namespace

PopupSamples CorePopups() {
    return {
        {"DialogConfirm", [] { DialogConfirm::Instance().Show(Tr("msg_not_enough_gold"), [] {}); }},
        {"UIWating", [] { UIWating::Instance().Show(); }},
        {"UIDialogMessage", [] { UIDialogMessage::Instance().Show(NEWS); }},
        {"Loader", [] { Loader::Instance().Show(Tr("msg_connecting_server"), true); }},
        {"QuestionPopup", [] { QuestionPopup::Instance().Show(TITLE, "Launch now?", true, {}); }},
        {"InfoPopup", [] { InfoPopup::Instance().Show(TITLE, NEWS, true); }},
        {"ConfirmPopup", [] { ConfirmPopup::Instance().Show(TITLE, NEWS, true, {}); }},
        {"ExamplePopup", [] { ExamplePopup::Instance().Show(NEWS); }},
        {"LosePopup", [] { LosePopup::Instance().Show(12'450, true); }},
        {"AboutUs", [] { AboutUs::Instance().Show(); }},
        {"SavedGamePopup", OfferRestore},
    };
}
