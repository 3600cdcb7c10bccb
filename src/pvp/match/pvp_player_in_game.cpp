#include "pvp/match/pvp_player_in_game.h"

#include <fmt/format.h>

#include "core/localization/tr.h"
#include "core/widgets/image_change.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "kit/theme.h"
#include "pvp/protocol/pvp_player_data.h"
#include "pvp/ranks/pvp_player_profile.h"

// The fields that the row shows; the match time and the rest change nothing on it.
bool PVPPlayerInGame::Shown::Same(const PvPPlayerData* playerData, bool started) const {
    if (!filled || started != isGameStarted || (playerData != nullptr) != hasRecord) {
        return false;
    }
    if (!playerData) {
        return true;
    }
    return wave == playerData->wave && waveTime == playerData->waveTime &&
           isDefeat == playerData->isDefeat && name == playerData->name &&
           ownedShip == playerData->ownedShip && shipSkill == playerData->shipSkill &&
           life == playerData->life;
}

void PVPPlayerInGame::Shown::Take(const PvPPlayerData* playerData, bool started) {
    filled = true;
    isGameStarted = started;
    hasRecord = playerData != nullptr;
    if (!playerData) {
        return;
    }
    wave = playerData->wave;
    waveTime = playerData->waveTime;
    isDefeat = playerData->isDefeat;
    name = playerData->name;
    ownedShip = playerData->ownedShip;
    shipSkill = playerData->shipSkill;
    life = playerData->life;
}

void PVPPlayerInGame::OnCreate() {
    if (nickname && watingText) {
        nickname->SetText(watingText->GetText());
    }
}

PVPPlayerInGame::Shown::Parts PVPPlayerInGame::Shown::ChangedTo(const PvPPlayerData* playerData,
                                                                bool started) const {
    // A record after a record at the same stage changes only the parts whose figures changed;
    // anything else fills the row whole.
    if (!filled || !hasRecord || !playerData || started != isGameStarted) {
        return {.whole = true,
                .wave = true,
                .waveTime = true,
                .name = true,
                .ship = true,
                .lives = true};
    }
    return {.whole = false,
            .wave = wave != playerData->wave,
            .waveTime = waveTime != playerData->waveTime,
            // The defeated word is looked up again each time, as the row's language may change.
            .name = isDefeat != playerData->isDefeat || playerData->isDefeat ||
                    name != playerData->name,
            .ship = ownedShip != playerData->ownedShip || shipSkill != playerData->shipSkill,
            .lives = life != playerData->life};
}

void PVPPlayerInGame::SetData(const PvPPlayerData* playerData, bool isGameStarted) {
    // Only a row that had its texts when it was filled can have been filled, so one that shows
    // the same needs no look at them.
    if (shown.Same(playerData, isGameStarted) || !nickname) {
        return;
    }
    const Shown::Parts changed = shown.ChangedTo(playerData, isGameStarted);
    shown.Take(playerData, isGameStarted);
    // Names are the peers' own: shown as they are, never as markup.
    nickname->richText = false;
    // A pilot who has left has no lives to show: the word takes the whole line, in a quiet colour
    // that no enemy fire has.
    const bool isGone = !playerData && isGameStarted;
    if (watingText && changed.whole) {
        watingText->Object().SetActive(isGone);
        nickname->Object().SetActive(!isGone);
    }
    if (!playerData) {
        if (isGone) {
            (watingText ? *watingText : *nickname).SetText(Tr("txt_disconnected"));
            (watingText ? *watingText : *nickname).color = Theme::MUTED;
            for (const Ref<SceneObject>& life : lifes) {
                if (life) {
                    life->SetActive(false);
                }
            }
        }
        return;
    }
    if (wave && changed.wave) {
        wave->SetText(fmt::format("W: {:02}", playerData->wave));
    }
    if (waveTime && changed.waveTime) {
        waveTime->SetText(fmt::format("T: {:02}", playerData->waveTime));
    }
    if (changed.name && playerData->isDefeat) {
        nickname->SetText(Tr("txt_defeated"));
        nickname->color = Theme::GOLD;
    } else if (changed.name && isGameStarted) {
        nickname->SetText(PvPPlayerProfile::SubStringName(playerData->name));
        nickname->color = Theme::CYAN;
    }
    if (imgChange && changed.ship) {
        imgChange->ChangeImageUI(GetShipIndex(playerData->ownedShip, playerData->shipSkill));
    }
    for (int icon = 1; changed.lives && icon < std::ssize(lifes); ++icon) {
        if (lifes[icon]) {
            lifes[icon]->SetActive(icon < playerData->life);
        }
    }
}

Vector2 PVPPlayerInGame::Position() const {
    return Object().Position();
}
