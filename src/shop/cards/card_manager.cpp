/*
 * Draws the card screen from the stored levels and switches between the cards' details. On
 * creation the gift level is stored before the redraw, so the first picture already shows it. The
 * lists run parallel: one index means the same card in each of them and in CardOffers::CARDS.
 */
#include "shop/cards/card_manager.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/widgets/image_change.h"
#include "shop/cards/buy_card_manager.h"
#include "shop/cards/card_offers.h"

void CardManager::OnCreate() {
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU1);
    // The first visit's gift.
    Cards::SUPER_TIME.RaiseTo(1);
    UpdateColor();
}

void CardManager::UpdateColor() {
    for (std::size_t card = 0; card < CardOffers::CARDS.size(); ++card) {
        changeList[card]->ChangeAll(Cards::Level(CardOffers::CARDS[card]), true);
        for (auto* offer :
             listCard[card]->GetAllInChildren<BuyCardManager>(Search::IncludeInactive)) {
            offer->Redraw();
        }
    }
}

void CardManager::OnLickCard(int index) {
    PlayClick();
    // With ten cards listed, index 10 gets the notice, and the card selected before stays
    // selected.
    if (index >= std::ssize(listCard)) {
        DialogConfirm::Instance().Show(Tr("msg_coming_soon"));
        return;
    }
    DeactiveAll();
    listCard.at(index)->SetActive(true);
    listSelect.at(index)->SetActive(true);
}

void CardManager::DeactiveAll() {
    for (std::size_t card = 0; card < listCard.size(); ++card) {
        listCard[card]->SetActive(false);
        listSelect[card]->SetActive(false);
    }
}
