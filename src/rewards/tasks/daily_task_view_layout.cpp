/*
 * Lays out the daily task panel: a card with the total and its four chests on top, and below it a
 * row for each kind of battle. Build adds the view first, since the helpers put references to
 * their widgets into it and connect the chest buttons to it. Figures and button labels start empty
 * and are filled in by the view on its first frame.
 */
#include "core/screens/screens.h"
#include "core/utilities/text_extensions.h"
#include "rewards/tasks/daily_task_view.h"

namespace {

constexpr float WIDTH = 672;
// The chests take up the lowest 330 (18 of margin and 312 of box). That leaves 110 for the title
// and the total's bar, which ends 100 below the top.
constexpr float CHEST_PANEL_HEIGHT = 440;
constexpr float TASK_HEIGHT = 116;

// Indexed by chest: entry n must claim chest n, or a button would pay another chest's prize.
constexpr std::array CLAIMS{&DailyTaskView::Btn1000ClickListen, &DailyTaskView::Btn2000ClickListen,
                            &DailyTaskView::Btn3000ClickListen, &DailyTaskView::Btn4000ClickListen};

DailyTaskView::Bar AddTask(SceneObject& column, Sprite medal, TextKey title) {
    SceneObject& row =
        Kit::AddPanel(column, "task", Spot::Sized(WIDTH, TASK_HEIGHT), Surface::Card);
    Kit::AddPicture(row, "medal", Spot::Left(18, 0, 80, 96), std::move(medal));
    Kit::AddLabel(row, "title", Spot::TopLeft(116, -12, 530, 48), Words(title), Voice::Body,
                  Anchor::LEFT);
    // The bar ends at 116 + 350 = 466 and the figure begins at 672 - 22 - 172 = 478, so a longer
    // bar would soon run into the text.
    return {Kit::AddBar(row, "bar", Spot::BottomLeft(116, 22, 350, 24)),
            Kit::AddLabel(row, "figure", Spot::BottomRight(-22, 16, 172, 36), {}, Voice::Tag,
                          Anchor::RIGHT)};
}

void AddChest(DailyTaskView& view, SceneObject& panel, int index) {
    constexpr float PITCH = 160;
    const int needed = DailyTaskManager::GOLD_PER_TASK * (index + 1);
    const DailyTaskView::Prize& prize = DailyTaskView::PRIZES[index];
    // Subtracting 1.5 centres the four boxes, at -240, -80, 80 and 240. Another number of chests
    // needs another offset.
    SceneObject& box =
        Kit::AddBox(panel, "chest", Spot::Bottom((index - 1.5f) * PITCH, 18, 150, 312));
    DailyTaskView::Chest& chest = view.chests[index];
    chest.light = Kit::AddHalo(box, Spot::Top(0, 26, 230, 230));
    Kit::AddLabel(box, "needed", Spot::Top(0, 0, 140, 30), Grouped(needed), Voice::Note);
    chest.picture = Kit::AddPicture(box, "picture", Spot::Top(0, -26, 136, 122), "chests/task");
    SceneObject& goods = Kit::AddColumn(box, "goods", Spot::Top(0, -152, 150, 70), 2);
    Kit::AddAmount(goods, "gold", Spot::Sized(146, 34), "icons/gold", Grouped(prize.gold));
    // A prize without crystals gets no second line, rather than one that reads 0.
    if (prize.crystals > 0) {
        Kit::AddAmount(goods, "crystals", Spot::Sized(146, 34), "icons/crystal",
                       fmt::to_string(prize.crystals));
    }
    Text& doubled = Kit::AddLabel(box, "vip", Spot::TopRight(0, -116, 44, 32), "x2", Voice::Tag);
    doubled.color = Theme::GOLD;
    // Built for all players; the view's first frame shows or hides the badge by VIP level.
    view.listVip.emplace_back(doubled.Object());
    // Named after the gold needed, from btn1000 to btn4000, like the handlers in CLAIMS.
    chest.button =
        Kit::AddButton(box, fmt::format("btn{}", needed), Spot::Bottom(0, 0, 148, 80), {});
    chest.button->onClick.Add(view, CLAIMS[index]);
}

}  // namespace

DailyTaskView& DailyTaskView::Build(SceneObject& panel) {
    auto& view = panel.Add<DailyTaskView>();
    SceneObject& column = Kit::AddColumn(panel, "tasks", Spot::Fill({.top = 10}));
    SceneObject& total = Kit::AddPanel(column, "total", Spot::Sized(WIDTH, CHEST_PANEL_HEIGHT));
    Kit::AddLabel(total, "title", Spot::TopLeft(26, -16, 390, 44), Words("title_gold_today"),
                  Voice::Heading, Anchor::LEFT);
    view.viewAllCollection = {Kit::AddBar(total, "bar", Spot::Top(0, -70, 624, 30), Theme::GOLD),
                              Kit::AddLabel(total, "figure", Spot::TopRight(-26, -16, 220, 44), {},
                                            Voice::Value, Anchor::RIGHT)};
    for (int index = 0; index < DailyTaskManager::TASK_COUNT; ++index) {
        AddChest(view, total, index);
    }
    view.viewCampaign = AddTask(column, "medals/campaign", "msg_earn_gold_campaign");
    view.viewEndless = AddTask(column, "medals/endless", "msg_earn_gold_endless");
    view.viewBoss = AddTask(column, "medals/boss", "msg_earn_gold_boss");
    view.viewPVP = AddTask(column, "medals/duel", "msg_earn_gold_pvp");
    return view;
}
