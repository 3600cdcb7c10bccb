/*
 * Builds the achievement list as one card per achievement and hands the parts of each card to its
 * AchivementModel, which fills in the changing texts later. Build adds the controller and calls
 * AddRow for each index; AddRow lays out the middle of the card and leaves the two ends to
 * AddMedal and AddClaim. The index ties the parts together: it picks the badge and stands for the
 * same achievement in AchivermentManager.
 */
#include "rewards/achievements/achivement_controller.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/panel/reward_parts.h"

namespace {

// The looks that an achievement keeps through all its tiers: the text key of its name and the
// picture of its medal.
struct Badge {
    const char* name;
    const char* medal;
};

// Indexed by achievement, in the order of AchivermentManager::DataPerform. Entry 6, the duellist,
// goes with timesPlayPVP, for example. A badge moved elsewhere would put its name beside another
// achievement's progress.
constexpr Badge BADGES[] = {
    {"title_new_land", "medals/campaign"},
    {"title_miniboss", "medals/bronze"},
    {"title_boss_slayer", "medals/silver"},
    {"title_gian_buster", "medals/gold"},
    {"title_ad_victoriam", "medals/campaign"},
    {"title_cant_stop", "medals/endless"},
    {"title_duelist", "medals/duel"},
    {"title_annihilator", "medals/boss"},
    {"title_everyday", "medals/endless"},
    {"title_wave_rider", "medals/campaign"},
    {"title_exterminator", "medals/kills"},
    {"title_addicted", "medals/booster"},
    {"title_armed_to_the_teeth", "medals/upgrade"},
    {"title_lucky_today", "medals/spin"},
    {"title_star_gazer", "medals/silver"},
    {"title_flawless", "medals/gold"},
    {"title_contender", "medals/tournament"},
    {"title_guest_of_honour", "medals/event"},
    {"title_unbeaten", "medals/duel"},
    {"title_fresh_paint", "medals/collector"},
    {"title_wing_commander", "medals/upgrade"},
    {"title_scavenger", "medals/collector"},
    {"title_world_defender", "medals/boss"},
    {"title_squadron", "medals/friends"},
    {"title_top_brass", "medals/tournament"},
};
// The array takes its size from its entries, so a missing badge stops the build here instead of
// making AddRow read past the end.
static_assert(std::size(BADGES) == AchivermentManager::ACHIEVEMENT_COUNT);

// One colour for each of the six tiers. The rows keep a span over this array and no copy, so it
// has to outlive them.
constexpr Color TIER_COLORS[] = {Theme::BLUE,    Theme::CYAN,  Theme::GOOD,
                                 Theme::CRYSTAL, Theme::AMBER, Theme::GOLD};

// With stars 21 wide, the six start at 15, 36, 57, 78, 99 and 120 and end at 141, within the 156
// that AddRow leaves free on the left.
void AddMedal(AchivementModel& row, const Badge& badge) {
    constexpr float STAR_SIZE = 21;
    SceneObject& card = row.Object();
    row.imgDialog = Kit::AddPicture(card, "light", Spot::TopLeft(0, 6, 156, 156), "ui/glow_round");
    row.imgDialog->additive = true;
    row.tierColors = TIER_COLORS;
    Kit::AddPicture(card, "medal", Spot::TopLeft(32, -14, 92, 111), badge.medal);
    for (int tier = 0; tier < AchivermentManager::TIER_COUNT; ++tier) {
        const Spot spot = Spot::BottomLeft(15 + STAR_SIZE * tier, 18, STAR_SIZE, STAR_SIZE);
        SceneObject& empty = Kit::AddPicture(card, "star", spot, "ui/star_off").Object();
        // The list holds the lit picture, a child that covers the unlit star, so switching an
        // entry off leaves the empty star in view.
        row.listStar.emplace_back(
            Kit::AddPicture(empty, "lit", Spot::Fill(), "ui/star_on").Object());
    }
}

void AddClaim(AchivementModel& row) {
    SceneObject& box = Kit::AddBox(row.Object(), "claim", Spot::Right(-20, 0, 140, 150));
    row.txtCrystal = Kit::AddAmount(box, "crystals", Spot::Top(0, -6, 130, 42), "icons/crystal");
    // The index makes the names distinct, btnGet0 to btnGet24, so AddRow must set it before it
    // calls AddClaim.
    row.btnGet = Kit::AddButton(box, fmt::format("btnGet{}", row.index),
                                Spot::Centre(0, -30, 136, 76), Words("btn_claim"));
    row.btnGet->onClick.Add(row, &AchivementModel::ClickGetButton);
    row.imgDone =
        Kit::AddPicture(box, "imgDone", Spot::Sized(84, 84), "icons/check", Theme::GOOD).Object();
    row.stampV6 =
        Kit::AddPicture(box, "stampV6", Spot::TopRight(0, 0, 48, 48), "vip/badge6").Object();
    row.effectTake = AddSparks(box);
    // The effect plays on being switched on, so it has to start switched off.
    for (const Ref<SceneObject>& hidden : {row.imgDone, row.stampV6, row.effectTake}) {
        hidden->SetActive(false);
    }
}

AchivementModel& AddRow(SceneObject& content, int index) {
    constexpr float LEFT = 156;
    constexpr float WIDTH = 336;
    SceneObject& card = Kit::AddPanel(content, "achievement", Spot::Sized(672, 172), Surface::Card);
    auto& row = card.Add<AchivementModel>();
    row.index = index;
    AddMedal(row, BADGES[index]);
    Kit::AddLabel(card, "name", Spot::TopLeft(LEFT, -12, WIDTH, 40), Words(BADGES[index].name),
                  Voice::Value, Anchor::LEFT);
    row.title = Kit::AddLabel(card, "title", Spot::TopLeft(LEFT, -54, WIDTH, 58), {}, Voice::Note,
                              Anchor::TOP_LEFT);
    row.percent = Kit::AddBar(card, "percent", Spot::BottomLeft(LEFT, 18, WIDTH, 34), Theme::BLUE);
    // The figures belong to the parent of the percent image, so they are placed against the whole
    // bar. One is aligned right and the other left, which makes them meet near the middle whatever
    // their lengths.
    SceneObject& bar = *row.percent->Object().Parent();
    row.txtCurrent = Kit::AddLabel(bar, "txtCurrent", Spot::Centre(-80, 0, 140, 30), {}, Voice::Tag,
                                   Anchor::RIGHT);
    row.txtMax =
        Kit::AddLabel(bar, "txtMax", Spot::Centre(68, 0, 140, 30), {}, Voice::Tag, Anchor::LEFT);
    AddClaim(row);
    return row;
}

}  // namespace

AchivementController& AchivementController::Build(SceneObject& panel) {
    auto& list = panel.Add<AchivementController>();
    SceneObject& content = Kit::ContentOf(Kit::AddList(panel, "list", Spot::Fill()));
    for (int index = 0; index < AchivermentManager::ACHIEVEMENT_COUNT; ++index) {
        // Appending in index order is what puts achievement k at position k.
        list.listAchivement.emplace_back(AddRow(content, index));
    }
    return list;
}
