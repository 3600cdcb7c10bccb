#include "pvp/match/pvp_player_in_game.h"

#include <fmt/format.h>

#include "core/localization/tr.h"
#include "core/widgets/image_change.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "kit/theme.h"
#include "pvp/protocol/pvp_player_data.h"
#include "pvp/ranks/pvp_player_profile.h"

void PVPPlayerInGame::OnCreate() {
    if (nickname && watingText) {
        nickname->SetText(watingText->GetText());
    }
}

void PVPPlayerInGame::SetData(const PvPPlayerData* playerData, bool isGameStarted) {
    if (!nickname) {
        return;
    }
    Shown now{.present = playerData != nullptr, .isGameStarted = isGameStarted};
    if (playerData) {
        now.isDefeat = playerData->isDefeat;
        now.wave = playerData->wave;
        now.waveTime = playerData->waveTime;
        now.life = playerData->life;
        now.ownedShip = playerData->ownedShip;
        now.shipSkill = playerData->shipSkill;
        now.name = playerData->name;
    }
    if (shown == now) {
        return;
    }
    shown = std::move(now);
    // Names are the peers' own: shown as they are, never as markup.
    nickname->richText = false;
    // A pilot who has left has no lives to show: the word takes the whole line, in a quiet colour
    // that no enemy fire has.
    const bool isGone = !playerData && isGameStarted;
    if (watingText) {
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
    if (wave) {
        wave->SetText(fmt::format("W: {:02}", playerData->wave));
    }
    if (waveTime) {
        waveTime->SetText(fmt::format("T: {:02}", playerData->waveTime));
    }
    if (playerData->isDefeat) {
        nickname->SetText(Tr("txt_defeated"));
        nickname->color = Theme::GOLD;
    } else if (isGameStarted) {
        nickname->SetText(PvPPlayerProfile::SubStringName(playerData->name));
        nickname->color = Theme::CYAN;
    }
    if (imgChange) {
        imgChange->ChangeImageUI(GetShipIndex(playerData->ownedShip, playerData->shipSkill));
    }
    for (int icon = 1; icon < std::ssize(lifes); ++icon) {
        if (lifes[icon]) {
            lifes[icon]->SetActive(icon < playerData->life);
        }
    }
}

Vector2 PVPPlayerInGame::Position() const {
    return Object().Position();
}
