/*
 * Builds the battle's figures under one box, `uiObj`, so that the screen can switch them together.
 * The level, power, score, clock and damage lines come from `AddReadout`, which makes a caption
 * and a figure; the helper then hands the texts to the component that uses them. `Readout` moves
 * the figure once the caption has its text. `AddHeadsUpDisplay` picks the parts by the kind of
 * battle and stores the clock, lives, score, pause button and quest line in the manager and the
 * screen.
 */
#include "battle/hud/heads_up_layout.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/hud/group_life.h"
#include "battle/hud/level_chontroller.h"
#include "battle/hud/score.h"
#include "battle/hud/time_controller.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/world_boss/world_boss_labels.h"
#include "core/screens/screens.h"
#include "core/utilities/text_extensions.h"
#include "home/modes/mode_titles.h"
#include "player/ship/power_controller.h"
#include "rewards/quests/ui_quest_progress.h"

namespace {

constexpr float LINE_WIDTH = 280;
constexpr float CAPTION_WIDTH = 170;
constexpr float LEFT_COLUMN = Theme::MARGIN;
constexpr float RIGHT_COLUMN = 336;
// A higher count still lights three, since `GroupLife` only walks the icons built here.
constexpr int MAX_LIVES = 3;

enum class Line { Upper, Lower };

/// A caption with its figure right behind it, however long the caption is in this language.
class Readout final : public Component {
public:
    Ref<Text> caption;
    Ref<Text> figure;

    // Captions may be written after the line is built, so the width is measured late in the frame,
    // and again whenever the text changes. Until a caption has text, the figure keeps the left
    // margin of 170 that `AddReadout` gave it.
    void OnLateFrame() override {
        constexpr float SPACE = 8;
        if (arrangedFor == caption->GetText()) {
            return;
        }
        arrangedFor = caption->GetText();
        // A caption 90 wide puts the figure at 98; one 220 wide is held to 170, so its figure
        // starts at 178.
        const float width = std::min(caption->PreferredSize().x, CAPTION_WIDTH) + SPACE;
        Widget::Of(figure->Object()).SetMargins({.left = width});
    }

private:
    std::string arrangedFor;
};

Readout& AddReadout(SceneObject& hud, std::string_view name, float column, Line line,
                    const Caption& caption = {}) {
    const bool upper = line == Line::Upper;
    // The upper line starts 20 below the top and is 42 high, so it ends at 62, just where the
    // lower one starts.
    const float height = upper ? 42 : 32;
    SceneObject& box =
        Kit::AddBox(hud, name, Spot::TopLeft(column, upper ? -20 : -62, LINE_WIDTH, height));
    auto& readout = box.Add<Readout>();
    readout.caption = Kit::AddLabel(box, "caption", Spot::Left(0, 0, CAPTION_WIDTH, height),
                                    caption, Voice::Tag, Anchor::LEFT);
    readout.figure = Kit::AddLabel(box, "figure", Spot::Fill({.left = CAPTION_WIDTH}), {},
                                   Voice::Tag, Anchor::LEFT);
    for (const auto& text : {readout.caption, readout.figure}) {
        text->size = upper ? 28 : Theme::SMALL_TYPE;
        text->upperCase = true;
        text->letterSpacing = 1;
    }
    readout.caption->color = upper ? Theme::TEXT : Theme::MUTED;
    readout.figure->color = upper ? Theme::GOLD : Theme::CYAN;
    // "Max" and "SMax" keep their case.
    readout.figure->upperCase = false;
    return readout;
}

// The caption is left empty here, because `LevelChontroller` writes it in its first frame.
void AddLevel(SceneObject& hud, bool countsWaves) {
    const Readout& readout = AddReadout(hud, "level", LEFT_COLUMN, Line::Upper);
    auto& level = readout.Object().Add<LevelChontroller>();
    level.txtLevel = readout.caption;
    level.mesh = readout.figure;
    level.endless = countsWaves;
}

void AddPower(SceneObject& hud) {
    const Readout& readout = AddReadout(hud, "power", LEFT_COLUMN, Line::Lower);
    auto& power = readout.Object().Add<PowerController>();
    power.txtPower = readout.caption;
    power.mesh = readout.figure;
}

// Takes the lower place in the right column, which is free as long as the clock is on the upper
// line.
void AddModeTitle(SceneObject& hud, bool isBossMode) {
    Text& title = Kit::AddLabel(hud, "mode", Spot::TopLeft(RIGHT_COLUMN, -60, LINE_WIDTH, 32), {},
                                Voice::Tag, Anchor::LEFT);
    title.upperCase = true;
    title.color = Theme::MUTED;
    if (isBossMode) {
        title.Object().Add<ModeTxt>().txtMode = title;
    } else {
        title.Object().Add<ModeCampaign>().txtMode = title;
    }
}

Score& AddScore(SceneObject& hud) {
    const Readout& readout = AddReadout(hud, "score", RIGHT_COLUMN, Line::Upper);
    auto& score = readout.Object().Add<Score>();
    score.txtScore = readout.caption;
    score.mesh = readout.figure;
    return score;
}

// The clock itself is on the screen's own object: results read it while the display is hidden.
// A match counts down seconds that its flow sends; other battles count up minutes and seconds.
TimeController& AddClock(SceneObject& hud, UIGameplay& screen, Line line, bool isMatch) {
    const Readout& readout = AddReadout(hud, "time", RIGHT_COLUMN, line);
    // The clock first writes its figure after a whole second, or when the match sends its time, so
    // a starting text is set here.
    readout.figure->SetText(isMatch ? "0" : ToMinutesSeconds(0));
    auto& clock = screen.Object().Add<TimeController>();
    clock.txtTime = readout.caption;
    clock.mesh = readout.figure;
    return clock;
}

GroupLife& AddLives(SceneObject& hud) {
    constexpr float SIZE = 40;
    SceneObject& row =
        Kit::AddBox(hud, "lives", Spot::TopLeft(LEFT_COLUMN - 4, -98, MAX_LIVES * SIZE, SIZE));
    auto& lives = row.Add<GroupLife>();
    for (int i = 0; i < MAX_LIVES; ++i) {
        const Spot spot = Spot::Left(static_cast<float>(i) * SIZE, 0, SIZE, SIZE);
        // Each life is drawn twice. Only the bright heart goes into `lifes`, so hiding it uncovers
        // the greyed one beneath: with 2 lives, the third place shows grey.
        Kit::AddPicture(row, "lost", spot, "hud/heart", Theme::MUTED.WithAlpha(0.3f)).greyed = true;
        lives.lifes.emplace_back(Kit::AddPicture(row, "life", spot, "hud/heart").Object());
    }
    return lives;
}

// Damage takes the place that the level has in other battles. Its caption is fixed, so it is
// passed in at once.
void AddWorldBossFigures(SceneObject& hud) {
    const Readout& damage =
        AddReadout(hud, "damage", LEFT_COLUMN, Line::Upper, Tr("worldboss_damage") + ":");
    damage.Object().Add<DameInTurn>().txtTotalDame = damage.figure;
    Text& pilots = Kit::AddLabel(hud, "pilots", Spot::TopLeft(RIGHT_COLUMN, -24, LINE_WIDTH, 36),
                                 {}, Voice::Tag, Anchor::LEFT);
    pilots.Object().Add<UserActiveBossWorld>().txtUserActive = pilots;
}

}  // namespace

void AddHeadsUpDisplay(SceneObject& canvas, UIGameplay& screen, GameManager& manager) {
    const bool isMatch = manager.GetGameMode() == GamePlayMode::PVP;
    SceneObject& hud = Kit::AddBox(canvas, "uiObj");
    screen.uiObj = hud;
    if (manager.isBossWorld) {
        AddWorldBossFigures(hud);
    } else {
        AddLevel(hud, manager.endless || isMatch);
    }
    AddPower(hud);
    const bool hasScore = manager.endless || manager.isEvent;
    // The upper right belongs to the score or, against a world boss, to the pilots; the clock gets
    // it otherwise.
    const Line clockLine = hasScore || manager.isBossWorld ? Line::Lower : Line::Upper;
    manager.timeController = AddClock(hud, screen, clockLine, isMatch);
    if (manager.isCampaign || manager.bossCampaign) {
        AddModeTitle(hud, manager.bossCampaign);
    }
    if (hasScore) {
        screen.scoreController = AddScore(hud);
    }
    if (manager.endless) {
        manager.groupLife = AddLives(hud);
    }
    // A match gets no pause button and no quest line here, and `UIGameplay` checks both fields
    // before use.
    if (isMatch) {
        return;
    }
    const Spot corner = Spot::TopRight(-20, -20, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    screen.btnPause = Kit::AddIconButton(hud, "btnPause", corner, "hud/pause");
    // The battle's copy of the face, so that the battle need not hold the menus' whole page.
    Kit::FaceOf(*screen.btnPause).sprite = "hud/button_dark";
    if (!manager.bossWorld) {
        screen.uiQuest =
            UIQuestProgress::Build(Kit::AddBox(hud, "quest", Spot::TopRight(0, -140, 170, 52)));
        // `UIGameplay` shows it in its first frame if quests are available and the player has come
        // far enough.
        screen.uiQuest->Object().SetActive(false);
    }
}
