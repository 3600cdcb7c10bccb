/*
 * Builds the counter as an icon with its figure beside it, and names the sprites it chooses from.
 */
#include "core/screens/screens.h"
#include "rewards/quests/ui_quest_progress.h"

UIQuestProgress& UIQuestProgress::Build(SceneObject& parent) {
    constexpr int WEEK_ICONS = 12;
    SceneObject& box = Kit::AddBox(parent, "QuestProgress", Spot::TopRight(-12, -110, 150, 48));
    auto& counter = box.Add<UIQuestProgress>();
    counter.imgQuest = Kit::AddPicture(box, "icon", Spot::Left(0, 0, 48, 48), {});
    counter.txtProgress =
        Kit::AddLabel(box, "progress", Spot::Right(0, 0, 98, 40), {}, Voice::Tag, Anchor::LEFT);
    counter.txtProgress->size = Theme::BODY_TYPE;
    // Week n reads element n - 1, so the order counts, and the length of the list is also the last
    // week that OnFirstFrame accepts.
    for (int week = 1; week <= WEEK_ICONS; ++week) {
        counter.listSprQuest.emplace_back(fmt::format("pickups/quest{}", week));
    }
    counter.sprHalloween = "pickups/quest_halloween";
    return counter;
}
