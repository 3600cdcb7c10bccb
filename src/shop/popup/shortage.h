// What the player is told when a price cannot be paid.
#pragma once

#include <string_view>

/// Shows the message, and on Yes opens that tab of `DialogInapp`. Without `overlay` the shop
/// replaces the open popups.
void OfferShopTab(std::string_view messageKey, int tab, bool overlay);
/// Says that the currency is short, and on Yes opens its tab of the shop.
void OfferMoreGold(bool overlay = true);
void OfferMoreCrystals(bool overlay = true);
/// For a purchase that the store turned down.
void ShowPaymentFailed();
