/*
 * Dresses the league cards and opens the tournament scene for a chosen league. A card compares its
 * own league with ItemManager::tournamentLeague to pick its label and opacity, and Open passes the
 * choice on through ItemManager::activeTourCP. Leagues count from 1 but the names from 0, so
 * callers subtract 1 before asking for a name.
 */
#include "social/tournaments/tour_league.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/image_change.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float ACTIVE_BACKGROUND_ALPHA = 150 / 255.0f;
constexpr float ACTIVE_ICON_ALPHA = 200 / 255.0f;
constexpr float DISABLED_ALPHA = 107 / 255.0f;

std::string_view LeagueName(int index) {
    return LEAGUE_NAMES[std::clamp<std::size_t>(index, 0, LEAGUE_NAMES.size() - 1)];
}

}  // namespace

void TourLeagueItem::OnFirstFrame() {
    // The player's own league can be joined and is drawn brighter; the others can just be viewed.
    const bool own = static_cast<int>(leagueType) == ItemManager::tournamentLeague;
    buttonText->SetText(Tr(own ? "btn_join" : "btn_view"));
    if (own) {
        ShowActiveState();
    } else {
        ShowDisableState();
    }
    UpdateChampions(static_cast<int>(leagueType) - 1);
}

void TourLeagueItem::ShowActiveState() {
    itemBackground->color = Color::WHITE.WithAlpha(ACTIVE_BACKGROUND_ALPHA);
    champions->color = Color::WHITE;
    icon->color = Color::WHITE.WithAlpha(ACTIVE_ICON_ALPHA);
}

void TourLeagueItem::ShowDisableState() {
    itemBackground->color = Color::WHITE.WithAlpha(DISABLED_ALPHA);
    champions->color = Color::WHITE.WithAlpha(DISABLED_ALPHA);
    icon->color = Color::WHITE.WithAlpha(DISABLED_ALPHA);
}

void TourLeagueItem::UpdateChampions(int index) {
    champions->SetText(LeagueName(index));
}

void TourLeague::Open(LeagueType league) {
    PlayClick();
    // Stored before the scene change. The cast relies on LeagueType and CPRange numbering the
    // leagues alike.
    ItemManager::activeTourCP = static_cast<CPRange>(league);
    WaitScene::Instance().LoadScene("Tournament");
}

void LeagueDectect::OnFirstFrame() {
    const int index = ItemManager::tournamentLeague - 1;
    champions->SetText(LeagueName(index));
    // The icon is optional, so a view without one shows the name alone.
    if (icon) {
        icon->ChangeImageUI(std::max(index, 0), false);
    }
}
