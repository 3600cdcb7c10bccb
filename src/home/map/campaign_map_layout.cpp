/*
 * Builds the campaign map inside a scroll view: a winding route of level buttons, with trails,
 * sector signs, boss pictures, landmarks and mission buttons around it. PlaceOf turns a level
 * number into a position, and the rest of the map is laid out from it, so a change there moves the
 * whole picture together. BuildCampaignMap sizes the content, fills a scenery box and a node box
 * level by level, then adds the missions. While the player scrolls, ShowSectorInView changes the
 * backdrop to suit the level in view.
 */
#include <algorithm>
#include <cmath>

#include "core/save/sync_data_util.h"
#include "core/screens/screens.h"
#include "home/map/campaign_map.h"
#include "home/map/level_item.h"
#include "home/map/ui_choose_level.h"
#include "home/map/ui_level_special_item.h"

namespace {

constexpr int LEVELS = SyncDataUtil::MAX_LEVEL;
constexpr int LEVELS_PER_BOSS = 4;
constexpr float LEVEL_SPACING = 172;
/// Extra room where a sector begins, for its name.
constexpr float SECTOR_GAP = 150;
constexpr float FOOT_ROOM = 40;
constexpr float HEAD_ROOM = 330;
constexpr float ROUTE_SWING = 165;
constexpr float DOT_SPACING = 30;
constexpr float NODE_CLEARANCE = 58;
constexpr float SIDE_X = 235;

/// The level beside which each mission lies, and which opens it. None is a boss's, and none comes
/// before its ship can be had.
constexpr int MISSION_LEVELS[SyncDataUtil::MAX_LEVEL_SPECIAL] = {6,  10, 14, 18, 23,
                                                                 30, 38, 46, 58, 74};

/// From the middle of the map's foot.
Vector2 PlaceOf(int level) {
    const auto along = static_cast<float>(level);
    // Two sines of different pace keep the bends from looking regular, and together they stay
    // within 165 + 36 = 201 of the middle. The height grows by 172 a level, with another 150 for
    // each step in the sector number.
    return {
        ROUTE_SWING * std::sin(along * 0.92f) + 36 * std::sin(along * 0.31f),
        FOOT_ROOM + (along - 0.5f) * LEVEL_SPACING + Backdrop::SectorOfLevel(level) * SECTOR_GAP};
}

/// Level with a node, on the side of the map that the route leaves free there.
Vector2 Beside(int level) {
    const Vector2 node = PlaceOf(level);
    // A node far out to one side leaves more room, so its neighbour sits nearer the middle: x =
    // 120 gives -165, while x = 60 gives -235.
    return {std::abs(node.x) > 100 ? -std::copysign(SIDE_X - 70, node.x)
                                   : -std::copysign(SIDE_X, node.x),
            node.y};
}

Spot SpotAt(Vector2 centre, Vector2 size) {
    return Spot::Bottom(centre.x, centre.y - size.y / 2, size.x, size.y);
}

void AddTrail(SceneObject& layer, Vector2 from, Vector2 to, bool travelled) {
    // Nodes 176 apart leave 60 between the clearances, hence 2 gaps and 3 dots, at 58, 88 and 118
    // from the start. At least one gap is kept, since gaps is a divisor below.
    const float length = Distance(from, to) - 2 * NODE_CLEARANCE;
    const int gaps = std::max(static_cast<int>(length / DOT_SPACING), 1);
    for (int dot = 0; dot <= gaps; ++dot) {
        const Vector2 place = MoveTowards(from, to, NODE_CLEARANCE + length * dot / gaps);
        Kit::AddPicture(layer, "dot", SpotAt(place, {22, 22}),
                        travelled ? "map/dot_on" : "map/dot_off");
    }
}

void AddSectorSign(SceneObject& layer, int level) {
    const int sector = Backdrop::SectorOfLevel(level);
    const Vector2 first = PlaceOf(level);
    // Puts the sign opposite the side towards which this node and the one before it lean together.
    // Level 1 has none before it, so max makes it use its own place twice instead of asking for
    // level 0.
    const float side = -std::copysign(1.0f, first.x + PlaceOf(std::max(level - 1, 1)).x);
    // Halfway between the two nodes: they lie 172 + 150 apart where the sector number rises by
    // one, so the sign goes 161 below this node.
    const float y = first.y - (LEVEL_SPACING + SECTOR_GAP) / 2 + (level == 1 ? 30 : 0);
    SceneObject& sign =
        Kit::AddBox(layer, "sector", SpotAt({level == 1 ? 0 : side * 185, y}, {320, 92}));
    Kit::AddLabel(sign, "number", Spot::Top(0, 0, 320, 34), Words("map_sector", sector),
                  Voice::Heading)
        .size = Theme::SMALL_TYPE;
    Kit::AddLabel(sign, "name", Spot::Top(0, -32, 320, 46),
                  Words(fmt::format("map_sector{}", sector)), Voice::Title)
        .size = 32;
    Kit::AddPlate(sign, "rule", Spot::Bottom(0, 0, 300, 8), "ui/divider");
}

void AddScenery(SceneObject& layer, int level, int next) {
    const int sector = Backdrop::SectorOfLevel(level);
    if (level == 1 || sector != Backdrop::SectorOfLevel(level - 1)) {
        AddSectorSign(layer, level);
    }
    if (level % LEVELS_PER_BOSS == 0) {
        const Color tint = level <= next ? Color::WHITE : Color::Hex(0x2a3566, 0.9f);
        Kit::AddPicture(layer, "boss", SpotAt(Beside(level), {210, 178}),
                        fmt::format("previews/boss{:02}", level / LEVELS_PER_BOSS), tint);
    } else if (level % 8 == 2 && std::ranges::count(MISSION_LEVELS, level) == 0) {
        // Levels 2, 26, 34 and so on get a landmark. Levels 10, 18, 58 and 74 would too, but there
        // a mission already takes the free side of the route.
        Kit::AddPicture(layer, "landmark", SpotAt(Beside(level), {210, 210}),
                        fmt::format("map/landmark{}", sector));
    }
    if (level < LEVELS) {
        AddTrail(layer, PlaceOf(level), PlaceOf(level + 1), level < next);
    }
}

SceneObject& AddStar(SceneObject& parent, float x) {
    return Kit::AddPicture(parent, "star", Spot::Centre(x, 0, 42, 42), "ui/star_on").Object();
}

LevelItem& AddLevel(SceneObject& layer, int level, int next) {
    const bool boss = level % LEVELS_PER_BOSS == 0;
    const Sprite open = level == next ? "map/node_current"
                        : boss        ? "map/node_boss"
                                      : "map/node_open";
    Button& button = Kit::AddBareButton(layer, fmt::format("level{}", level),
                                        SpotAt(PlaceOf(level), Vector2(boss ? 140 : 124)), open);
    SceneObject& object = button.Object();
    auto& node = object.Add<LevelItem>();
    node.level = level;
    node.btnLevel = button;
    node.img = Kit::FaceOf(button);
    node.activeSprite = open;
    node.deActive = boss ? "map/node_boss_locked" : "map/node_locked";
    node.mesh = Kit::AddLabel(object, "label", Spot::Sized(62, 48), {}, Voice::Tag);
    node.mesh->size = 34;
    node.mesh->color = Theme::MUTED;

    SceneObject& stars = Kit::AddBox(object, "stars", Spot::Centre(0, -54, 0, 0));
    node.star = stars.Add<StarOfLevel>();
    // All three start at the same place, since StarOfLevel::Show moves them once it knows the
    // count.
    node.star->stars = {AddStar(stars, 0), AddStar(stars, 0), AddStar(stars, 0)};
    node.star->HiddenAll();
    Button& friends = Kit::AddBareButton(object, "btnFriends", Spot::Centre(84, 40, 76, 76));
    Kit::AddPicture(friends.Object(), "avatar", Spot::Sized(60, 60), "avatars/pilot2");
    friends.Object().SetActive(false);
    node.btnFriends = friends;
    if (level == next) {
        Kit::AddPicture(object, "marker", Spot::Centre(0, 88, 56, 72), "map/marker")
            .Object()
            .Add<Bobbing>(7.0f, 1.2f);
    }
    return node;
}

void AddMission(SceneObject& scenery, SceneObject& layer, int mission) {
    // Missions count from 1: mission 3 lies beside level 14.
    const int level = MISSION_LEVELS[mission - 1];
    Button& button = Kit::AddBareButton(layer, fmt::format("mission{}", mission),
                                        SpotAt(Beside(level), {140, 140}), "map/node_mission");
    SceneObject& object = button.Object();
    auto& node = object.Add<UILevelSpecialItem>();
    node.level = mission;
    node.levelRequire = level;
    node.btnLevel = button;
    Kit::AddPicture(object, "ship", Spot::Sized(74, 74), ShipArt::Hull(mission)).greyed =
        !node.IsOpen();
    if (!node.IsOpen()) {
        Kit::FaceOf(button).sprite = "map/node_mission_locked";
    }
    SceneObject& stars = Kit::AddBox(object, "stars", Spot::Centre(0, -58, 0, 0));
    node.star = AddStar(stars, -20);
    node.star2 = AddStar(stars, 20);
    AddTrail(scenery, PlaceOf(level), Beside(level), node.IsOpen());
}

void ShowSectorInView(const ScrollView& view, Backdrop& backdrop, int& shownSector) {
    const Widget& map = *view.content;
    // Converts the point (0, 0) into the map's own space and measures it from the map's foot, the
    // same base that PlaceOf uses.
    const float height = map.Object().ToLocal({0, 0}).y - map.LocalRect().min.y;
    int level = 1;
    // Ends on the first level that is no more than one spacing below that height, or on the last
    // level if there is none.
    while (level < LEVELS && PlaceOf(level).y + LEVEL_SPACING < height) {
        ++level;
    }
    if (shownSector != Backdrop::SectorOfLevel(level)) {
        shownSector = Backdrop::SectorOfLevel(level);
        backdrop.Show(Backdrop::PlaceOfLevel(level));
    }
}

}  // namespace

void BuildCampaignMap(SceneObject& group, UIChooseLevel& chooser) {
    ScrollView& view = ScrollView::Create(Spot::Fill().Create(group, "map"));
    chooser.scrollRect = view;
    view.content->SetHeight(PlaceOf(LEVELS).y + HEAD_ROOM);
    view.SetVerticalPosition(0);

    SceneObject& scenery = Kit::AddBox(Kit::ContentOf(view), "scenery");
    SceneObject& nodes = Kit::AddBox(Kit::ContentOf(view), "nodes");
    const int next = UIChooseLevel::NextLevel();
    for (int level = 1; level <= LEVELS; ++level) {
        AddScenery(scenery, level, next);
        // Levels go in from 1 upwards, so level n ends up at index n - 1 of listLevel.
        chooser.listLevel.emplace_back(AddLevel(nodes, level, next));
    }
    for (int mission = 1; mission <= SyncDataUtil::MAX_LEVEL_SPECIAL; ++mission) {
        AddMission(scenery, nodes, mission);
    }

    // Looked up from the root of the scene, so the backdrop has to be there before the map is
    // built.
    const Ref<Backdrop> backdrop = group.Root().GetInChildren<Backdrop>();
    // The handler keeps its own sector between events, hence mutable. It starts at 1, so the
    // backdrop is left alone until a level of another sector comes into view.
    view.onMoved.Add(view, [&view, backdrop, sector = 1](Vector2) mutable {
        ShowSectorInView(view, *backdrop, sector);
    });
}
