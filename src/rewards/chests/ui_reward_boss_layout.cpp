/*
 * Builds the chest strip with all four kinds of prize stacked in one place, hidden, for
 * CheckRewardBoss to show the one that applies.
 */
#include "core/screens/screens.h"
#include "rewards/chests/ui_reward_boss.h"

UIRewardBoss& UIRewardBoss::Build(SceneObject& parent) {
    // Must follow the order of TypeRewardBoss, since icon i sits beside amounts[i].
    constexpr const char* ICONS[] = {"icons/gold", "icons/crystal", "chests/normal", "chests/epic"};
    auto& chest = Kit::AddBox(parent, "BossChest", Spot::Sized(420, 132)).Add<UIRewardBoss>();
    SceneObject& strip = Kit::AddPanel(chest.Object(), "objReward", Spot::Fill(), Surface::Inset);
    chest.objReward = strip;
    Kit::AddPicture(strip, "chest", Spot::Left(8, 2, 120, 108), "chests/boss");
    for (std::size_t i = 0; i < chest.amounts.size(); ++i) {
        SceneObject& prize = Kit::AddBox(strip, "prize", Spot::Left(130, 0, 100, 112));
        Kit::AddPicture(prize, "icon", Spot::Top(0, 0, 76, 68), ICONS[i]);
        chest.amounts[i] =
            Kit::AddLabel(prize, "amount", Spot::Bottom(0, 0, 100, 40), {}, Voice::Value);
        prize.SetActive(false);
    }
    chest.btnClaimReward = Kit::AddButton(strip, "btnClaimReward", Spot::Right(-16, -2, 164, 84),
                                          Words("btn_claim"), Tone::Waiting);
    // Stays off until CheckRewardBoss finds a chest to claim; before that, shownChest is -1 and a
    // click would have no entry to read.
    chest.btnClaimReward->interactable = false;
    chest.btnClaimReward->onClick.Add(chest, &UIRewardBoss::ClickClaimReward);
    return chest;
}
