/*
 * Builds one quest screen for two scenes, which differ only in the tab they open on. Both panels
 * fill the same area under the tabs, so each builder ends with ShowTab, without which the two
 * would overlap. The view's references must be filled before that call, since ShowTab uses them
 * unchecked.
 */
#include "core/screens/screens.h"
#include "home/screen/menu_scene.h"
#include "rewards/achievements/achivement_controller.h"
#include "rewards/quests/ui_quest.h"
#include "rewards/rewards_builders.h"
#include "rewards/tasks/daily_task_view.h"

namespace {

constexpr Vector2 TAB_SIZE{329, 76};

UIQuest& AddQuestScreen(SceneObject& scene) {
    scene.AddChild("DailyTaskManager").Add<DailyTaskManager>();
    SceneObject& screen = AddMenuScene(scene, BackType::LEVEL_MAP).screen;
    AddMenuTitle(screen, Words("title_quests"));
    auto& view = screen.Add<UIQuest>();

    // Downward is negative, so the tabs start 6 above the lower edge of the menu's header.
    const float tabsTop = 6 - MENU_HEADER_HEIGHT;
    view.btnDailyTask = Kit::AddTab(screen, "btnDailyTask",
                                    Spot::TopLeft(Theme::MARGIN, tabsTop, TAB_SIZE.x, TAB_SIZE.y),
                                    Words("title_daily_tasks"));
    view.btnAchievement = Kit::AddTab(
        screen, "btnAchievement", Spot::TopRight(-Theme::MARGIN, tabsTop, TAB_SIZE.x, TAB_SIZE.y),
        Words("title_achievement"));
    view.btnDailyTask->onClick.Add(view, &UIQuest::ClickDailyTask);
    view.btnAchievement->onClick.Add(view, &UIQuest::ClickAchievement);
    view.notiDailyQuest = Kit::AddNoticeDot(view.btnDailyTask->Object(), "notiDailyQuest");
    view.notiAchievement = Kit::AddNoticeDot(view.btnAchievement->Object(), "notiAchievement");

    // The panels start a full tab height below the header, which leaves a gap of 6 under the
    // raised tabs.
    const Spot underTabs = Spot::Fill({.top = MENU_HEADER_HEIGHT + TAB_SIZE.y});
    view.panelDailyTask = Kit::AddBox(screen, "panelDailyTask", underTabs);
    view.panelAchievement = Kit::AddBox(screen, "panelAchievement", underTabs);
    DailyTaskView::Build(*view.panelDailyTask);
    AchivementController::Build(*view.panelAchievement);
    return view;
}

}  // namespace

void BuildDailyTask(SceneObject& scene) {
    AddQuestScreen(scene).ShowTab(false);
}

void BuildAchivement(SceneObject& scene) {
    AddQuestScreen(scene).ShowTab(true);
}
