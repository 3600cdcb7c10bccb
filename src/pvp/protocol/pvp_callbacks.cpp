/*
 * Hands the match flow whichever scene component was switched on last, clears it again on
 * switching off, and books signed stakes in the wallet by currency and direction.
 */
#include "pvp/protocol/pvp_callbacks.h"

#include "pvp/protocol/pvp_game_flow_handler.h"
#include "shop/wallet/gold_inapp.h"

void PvPRoomMonoBehaviour::OnEnable() {
    PvPGameFlowHandler::Instance().roomCallback = this;
}

void PvPRoomMonoBehaviour::OnDisable() {
    // Whatever is registered goes, even one that registered later.
    if (PvPGameFlowHandler* flow = PvPGameFlowHandler::Existing()) {
        flow->roomCallback = nullptr;
    }
}

void PvPGameMonoBehaviour::OnEnable() {
    PvPGameFlowHandler::Instance().gameCallback = this;
}

void PvPGameMonoBehaviour::OnDisable() {
    // With no flow in existence there is nothing to clear.
    if (PvPGameFlowHandler* flow = PvPGameFlowHandler::Existing()) {
        flow->gameCallback = nullptr;
    }
}

void BookPvPStake(int betAmount, BetType betType) {
    GoldInapp& wallet = GoldInapp::Instance();
    if (betType == BetType::Crystal) {
        // The sign stays on the amount: a stake of 50 to pay arrives as -50 and is passed on as
        // -50.
        if (betAmount <= 0) {
            wallet.UpdateCrystal(betAmount, SpendCrystal::PvP);
        } else {
            wallet.UpdateCrystal(betAmount, CollectCrystal::PvP);
        }
        return;
    }
    if (betAmount <= 0) {
        wallet.UpdateGold(betAmount, SpendGold::PvP);
    } else {
        wallet.UpdateGold(betAmount, CollectGold::PvP);
    }
}
