/*
 * Builds the endless mode's page in code and hands the pieces that change to a `UIEndlessManager`
 * on the same page. The two helpers fill the panel's references while they build the reward stage
 * and the progress card. The panel's first frame then runs `CheckProgress`, which dereferences
 * them, so they must all be set by the time the build ends.
 */
#include "core/screens/screens.h"
#include "home/modes/mode_tabs.h"
#include "home/modes/ui_endless_manager.h"
#include "social/leaderboards/ui_endless_board.h"

namespace {

void AddRewards(SceneObject& stage, UIEndlessManager& panel) {
    constexpr const char* PICTURES[] = {"packs/gold3", "packs/crystal1", "chests/normal",
                                        "chests/epic"};
    Kit::AddPicture(stage, "ring", Spot::Sized(470, 470), "ui/ring").Object().Add<Spinning>(6);
    Kit::AddHalo(stage, Spot::Sized(520, 520));
    // `kind` indexes `PICTURES`, `groupReward` and `rewardQualityTexts` alike, and `CheckProgress`
    // compares it with the reward's type. The pictures must therefore keep the order of
    // `EndlessRewardType`, and there must be one for each group. Every group starts hidden, and
    // `CheckProgress` shows the one that matches.
    for (int kind = 0; kind < std::ssize(panel.groupReward); ++kind) {
        SceneObject& group = Kit::AddBox(stage, "reward", Spot::Sized(320, 360));
        group.SetActive(false);
        panel.groupReward[kind] = group;
        Kit::AddLabel(group, "caption", Spot::Top(0, 0, 300, 40), Words("title_reward"),
                      Voice::Heading);
        Kit::AddPicture(group, "picture", Spot::Centre(0, 8, 270, 230), PICTURES[kind])
            .Object()
            .Add<Bobbing>(6.0f);
        Text& amount = Kit::AddLabel(group, "amount", Spot::Bottom(0, 0, 260, 64), {}, Voice::Tag);
        amount.size = 50;
        amount.color = Theme::GOLD;
        panel.rewardQualityTexts[kind] = amount;
    }
    SceneObject& complete = Kit::AddBox(stage, "endlessComplete", Spot::Sized(600, 360));
    panel.endlessComplete = complete;
    Kit::AddPicture(complete, "medal", Spot::Top(0, 0, 190, 230), "medals/endless");
    Kit::AddLabel(complete, "label", Spot::Bottom(0, 30, 600, 64), Words("home_endless_complete"),
                  Voice::Title);
}

void AddProgress(SceneObject& card, UIEndlessManager& panel) {
    panel.endlessPoint =
        Kit::AddLabel(card, "endlessPoint", Spot::Top(0, -16, 600, 48), {}, Voice::Value);
    panel.progress = Kit::AddBar(card, "progress", Spot::Bottom(0, 30, 460, 32), Theme::AMBER);
    // `progress` is the fill, and its parent is the whole bar. The caption and both end labels
    // hang from that parent, so they vanish with it when `CheckProgress` hides it after the last
    // stage.
    SceneObject& bar = *panel.progress->Object().Parent();
    Kit::AddLabel(bar, "caption", Spot::Top(0, 38, 460, 32), Words("endless_waves_cleared"),
                  Voice::Note);
    panel.startPoint =
        Kit::AddLabel(bar, "startPoint", Spot::Left(-76, 0, 64, 44), {}, Voice::Value);
    panel.targetPoint =
        Kit::AddLabel(bar, "targetPoint", Spot::Right(80, 0, 72, 44), {}, Voice::Value);
}

}  // namespace

Button& BuildEndlessTab(SceneObject& page) {
    auto& panel = page.Add<UIEndlessManager>();
    Kit::AddLabel(page, "title", Spot::Top(0, -14, 640, 60), Words("title_endless"), Voice::Title);
    Kit::AddIconButton(page, "btnEndlessBoard", Spot::TopRight(-Theme::MARGIN, -6, 76, 76),
                       "icons/trophy", Tone::Blue)
        .onClick.Add(panel, [] { UIEndlessBoard::Show(); });
    Kit::AddLabel(page, "about", Spot::Top(0, -76, 620, 68), Words("endless_about"), Voice::Note)
        .color = Theme::TEXT;
    AddRewards(Kit::AddBox(page, "stage", Spot::Fill({0, 150, 0, 370})), panel);
    AddProgress(Kit::AddPanel(page, "card", Spot::Bottom(0, 186, 672, 176)), panel);

    Button& play = Kit::AddButton(page, "btnPlayEndless", Spot::Bottom(0, 36, 440, 120),
                                  "icons/play", {}, Tone::Amber);
    Kit::IconOf(play).color = Theme::INK;
    // `CheckProgress` writes the stage number here and hides this label's parent once all stages
    // are cleared.
    panel.stateButtonText = Kit::LabelOf(play);
    // No click handler is added to the button here, so starting the run is left to the caller.
    return play;
}
