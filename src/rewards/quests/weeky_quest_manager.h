// The list of a week's quests, each of which asks for a number of items to be collected in battle.
// One lives for the whole run; which quest is under way is the inventory's to say.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json_fwd.h"
#include "engine/scene/component.h"

struct WeekyQuest {
    int questID = 0;
    std::string questName;
    int target = 0;
    int reward1 = 0;
    int reward2 = 0;
};

class WeekyQuestManager final : public Component {
public:
    static inline Ref<WeekyQuestManager> instance;

    /// Quest n is element n - 1.
    std::vector<WeekyQuest> listWeekyQuest;

    /// Null when there is no such asset.
    static Json loadData(std::string_view fileName);
    void LoadDataWeekyQuest();
    /// Null when the stored number names no quest.
    const WeekyQuest* Current() const;

    void OnCreate() override;
};
