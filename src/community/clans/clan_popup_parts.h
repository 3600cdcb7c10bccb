// What the clan popups share: the clan screen, the shop's offer for a shortage, and a shown button.
#pragma once

#include "core/localization/localization_key.h"
#include "engine/scene/ref.h"

class Button;
class ClanHomeManager;

namespace ClanPopupParts {

/// The shop's coins page.
constexpr int COINS_TAB = 0;

ClanHomeManager& Home();
/// Says what is short and offers the shop at that page.
void OfferShop(TextKey shortage, int tab, bool overlay);
void SetShown(const Ref<Button>& button, bool shown);

}  // namespace ClanPopupParts
