// What the player is told when a price cannot be paid.
#pragma once

/// Says that the currency is short, and on Yes opens its tab of the shop.
void OfferMoreGold();
/// Without `overlay` the shop replaces the open popups.
void OfferMoreCrystals(bool overlay = true);
/// For a purchase that the store turned down.
void ShowPaymentFailed();
