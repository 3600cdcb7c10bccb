/*
 * Gives the clan popups small shared helpers that pass their work on to the clan screen, the
 * confirm dialog and the shop.
 */
#include "community/clans/clan_popup_parts.h"

#include "community/clans/clan_home_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "shop/popup/dialog_inapp.h"

namespace ClanPopupParts {

ClanHomeManager& Home() {
    return ClanHomeManager::Instance();
}

void OfferShop(TextKey shortage, int tab, bool overlay) {
    // The callback holds copies of tab and overlay, since it can run after this call has returned.
    DialogConfirm::Instance().Show(
        Tr(shortage), [tab, overlay] { DialogInapp::Instance().Show(tab, overlay); }, {},
        Tr("clan_title"));
}

void SetShown(const Ref<Button>& button, bool shown) {
    button->Object().SetActive(shown);
}

}  // namespace ClanPopupParts
