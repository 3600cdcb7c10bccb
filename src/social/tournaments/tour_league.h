// The league picker: one row for each of the five leagues, which opens that league's tournament.
// The player's own league says Join, the others View.
#pragma once

#include "engine/scene/component.h"
#include "social/tournaments/tour_records.h"

class Image;
class Text;

class TourLeagueItem final : public Component {
public:
    Ref<Image> itemBackground;
    Ref<Image> icon;
    Ref<Text> buttonText;
    Ref<Text> champions;
    LeagueType leagueType = LeagueType::Fly;

    void ShowActiveState();
    void ShowDisableState();
    void UpdateChampions(int index);

    void OnFirstFrame() override;
};

class TourLeague final : public Component {
public:
    void OnFlyLeagueClick() { Open(LeagueType::Fly); }
    void OnOwlLeagueClick() { Open(LeagueType::Owl); }
    void OnHawkLeagueClick() { Open(LeagueType::Hawk); }
    void OnPhoenixLeagueClick() { Open(LeagueType::Phoenix); }
    void OnDragonLeagueClick() { Open(LeagueType::Dragon); }

private:
    static void Open(LeagueType league);
};

/// Names the player's own league, and shows its emblem.
class LeagueDectect final : public Component {
public:
    Ref<Text> champions;
    Ref<class ImageChange> icon;

    void OnFirstFrame() override;
};
