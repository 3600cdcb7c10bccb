#include "engine/scene/scene_object.h"
#include "rewards/quests/ui_quest_progress.h"

// PENDING
UIQuestProgress& UIQuestProgress::Build(SceneObject& parent) {
    return parent.AddChild("QuestProgress").Add<UIQuestProgress>();
}
