// Starts the game. It waits for the text table, decides whether the tutorial is due, enables the
// three managers that wait in the start-up scene, and loads the first real scene.
#pragma once

#include "engine/scene/component.h"

class AchivermentManager;
class DailyQuestManager;
class ItemManager;

namespace Localization {

class StartupLanguageLoader final : public Component {
public:
    Ref<AchivermentManager> achivermentManager;
    Ref<ItemManager> itemManager;
    Ref<DailyQuestManager> dailyQuestManager;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Sequence StartWhenReady();
};

}  // namespace Localization
