// Hands out an award in two steps. Handling it stores its level, VIP standing, drones and event
// coins and lists its goods; the gift screen then shows the goods and grants them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton.h"
#include "rewards/awards/award.h"
#include "rewards/awards/award_sets.h"
#include "rewards/panel/type_reward_all.h"

class HandleAward final : public Singleton<HandleAward> {
public:
    // The award that was handled last.
    static inline std::vector<Infor1> ID_Set1;
    static inline int ID_Set2 = 0;
    static inline int ID_Set3 = 0;
    static inline std::string Tit;

    /// Handles `GAMESTATE::award`.
    static void OK_Start();
    static void Handle(const Award& award);
    static void HandleSet1(const Set1& set);
    static void HandleSet2(const Set2& set) { ID_Set2 = set.Data; }
    static void HandleSet3(const Set3& set) { ID_Set3 = set.Data; }
    /// Grants the goods of `ID_Set1`.
    static void HandleSet1Final();

    /// Nothing for the id of a ship.
    static std::optional<TypeRewardAll> KindOf(int id);
};

/// Reads the pending award without handing anything out. Each check reads the first set, from its
/// own on, that the award has.
class ShowAward final : public Component {
public:
    Set1 set1;
    Set2 set2;
    Set3 set3;

    void CheckSet1();
    void CheckSet2();
    void CheckSet3();

    void OnFirstFrame() override;

private:
    Award texts;
};
