/*
 * Builds the battle's announcement canvas: the helpers add groups of pictures and labels, hang the
 * matching view on a group and give that view references to the parts it drives. What they show
 * starts switched off, except the tutorial's hand. The wave title and the boss banner carry clips
 * that run when their object is switched on, whereas the crystal's clip waits for a trigger. Clip
 * lengths for title and banner come from the views' own constants, so that both sides agree on
 * when an announcement ends.
 */
#include "battle/flow/game_manager.h"
#include "battle/hud/announcements.h"
#include "battle/hud/drop_crystal_view.h"
#include "battle/hud/name_boss_view.h"
#include "battle/hud/wave_display.h"
#include "core/screens/screens.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float SCREEN_WIDTH = 720;

// The path is looked up from the object that holds the animator, and an empty one means that
// object itself. One ease serves all the keys.
AnimationTrack Track(std::string path, Animated property,
                     std::initializer_list<std::pair<float, float>> keys,
                     Ease ease = Ease::OutQuad) {
    AnimationTrack track{.path = std::move(path), .property = property};
    for (const auto& [time, value] : keys) {
        track.keys.push_back({.time = time, .value = value, .ease = ease});
    }
    return track;
}

/// Plays from the start each time the object is switched on.
void Animate(SceneObject& object, float seconds, bool loops, std::vector<AnimationTrack> tracks) {
    object.Add<Animator>(AnimationGraph{
        .clips = {
            {.name = "Show", .seconds = seconds, .loops = loops, .tracks = std::move(tracks)}}});
}

void AddWaveTitle(SceneObject& canvas) {
    SceneObject& root = Kit::AddBox(canvas, "WaveDisplay");
    WaveDisplay& display = root.Add<WaveDisplay>();

    SceneObject& title = Kit::AddBox(root, "titleWave", Spot::Centre(0, 250, 520, 170));
    title.SetActive(false);
    display.titleWave = title;
    // Keeps the title readable through the ship's fire.
    Kit::AddPlate(title, "shade", Spot::Sized(760, 420), "hud/glow_round", Theme::NIGHT);
    display.roundText = Kit::AddLabel(title, "round", Spot::Top(0, 0, 480, 44), {}, Voice::Heading);
    display.roundText->color = Theme::CYAN;
    display.roundText->letterSpacing = 10;
    display.waveText =
        Kit::AddLabel(title, "wave", Spot::Centre(0, -8, 480, 104), {}, Voice::Title);
    display.waveText->size = 84;
    for (const Ref<Text>& words : {display.roundText, display.waveText}) {
        words->outline = {3, Theme::NIGHT};
    }
    Kit::AddPlate(title, "rule", Spot::Bottom(0, 8, 420, 8), "hud/divider");
    constexpr float END = WaveDisplay::TITLE_SECONDS;
    const auto fade = [&](const char* path) {
        // In over 0.25 s, steady, and out over the last 0.35 s. With END at 3, say, the fade out
        // would start at 2.65. END has to stay above 0.6 for the keys to keep their order.
        return Track(path, Animated::Alpha, {{0, 0}, {0.25f, 1}, {END - 0.35f, 1}, {END, 0}});
    };
    // The four parts fade by separate tracks. Two of them also change size: the wave's text lands
    // from one and a half times its size in 0.35 s, and the rule spreads from nothing.
    Animate(title, END, false,
            {fade("shade"), fade("round"), fade("wave"), fade("rule"),
             Track("wave", Animated::Scale, {{0, 1.5f}, {0.35f, 1}}),
             Track("rule", Animated::ScaleX, {{0, 0}, {0.6f, 1}})});

    // Takes the same place as the wave title, so the two would overlap if both were on.
    display.loadStatusText =
        Kit::AddLabel(root, "loadStatus", Spot::Centre(0, 250, 560, 48), {}, Voice::Heading);
    SceneObject& loading = display.loadStatusText->Object();
    loading.SetActive(false);
    // It breathes, yet never fades below what reads on the battle's dark sky.
    Animate(loading, 1.2f, true,
            {Track("", Animated::Alpha, {{0, 0.75f}, {0.6f, 1}, {1.2f, 0.75f}})});
}

void AddBossBanner(SceneObject& canvas) {
    constexpr float HEIGHT = 150;
    SceneObject& root =
        Kit::AddBox(canvas, "NameBossView", Spot::Centre(0, 40, SCREEN_WIDTH, HEIGHT));
    NameBossView& view = root.Add<NameBossView>();

    SceneObject& banner = Kit::AddBox(root, "banner");
    banner.SetActive(false);
    view.banner = banner;
    Kit::AddPlate(banner, "band", Spot::Fill(), "hud/boss_band");
    Kit::AddPicture(banner, "sign", Spot::Top(0, -18, 48, 48), "hud/warning", Theme::AMBER)
        .Object()
        .Add<Pulsing>(0.12f, 0.6f);
    // Starts out of sight to the right: centred 720 from the middle and 660 wide, its left edge is
    // at 390, past the screen's edge at 360. The clip below only opens and closes the banner in
    // height and doesn't bring the name in.
    view.nameBoss = Kit::AddLabel(banner, "nameBoss", Spot::Centre(SCREEN_WIDTH, -22, 660, 64), {},
                                  Voice::Title);
    view.nameBoss->glow = {10, Theme::DANGER.WithAlpha(0.7f)};
    constexpr float END = NameBossView::SHOW_SECONDS;
    Animate(banner, END, false,
            {Track("", Animated::ScaleY, {{0, 0}, {0.25f, 1}, {END - 0.2f, 1}, {END, 0}})});
}

void AddCrystalDrop(SceneObject& canvas) {
    constexpr float SECONDS = 2.2f;
    SceneObject& root = Kit::AddBox(canvas, "DropCrystalView");
    SceneObject& prize = Kit::AddBox(root, "prize", Spot::Sized(120, 120));
    prize.SetActive(false);
    Kit::AddHalo(prize, Spot::Sized(300, 300), Theme::CRYSTAL);
    Kit::AddPicture(prize, "crystal", Spot::Sized(104, 104), "icons/crystal");
    Kit::AddLabel(prize, "amount", Spot::Centre(0, -88, 160, 56), "+1", Voice::Title);

    // Pops past its size by 0.35 s, settles by 0.6, hangs until 1.7, then shrinks away as it flies
    // up. The clip itself switches the prize on at its start and off at its end, so the animator
    // has to sit on the root, which stays on.
    const AnimationClip run{
        .name = "Run",
        .seconds = SECONDS,
        .tracks = {
            Track("prize", Animated::Active, {{0, 1}, {SECONDS, 0}}),
            Track("prize", Animated::Y, {{0, 260}, {0.6f, 120}, {1.7f, 130}, {SECONDS, 560}}),
            Track("prize", Animated::Scale,
                  {{0, 0}, {0.35f, 1.25f}, {0.6f, 1}, {1.7f, 1}, {SECONDS, 0}})}};
    const AnimationCondition triggered{.parameter = std::string(DropCrystalView::TRIGGER),
                                       .test = AnimationCondition::Test::Triggered};
    // Idle has no tracks, so it leaves the prize alone. The way back from Run carries no
    // condition, so no second trigger is needed.
    root.Add<DropCrystalView>().anim = root.Add<Animator>(
        AnimationGraph{.clips = {{.name = "Idle"}, run},
                       .transitions = {{.from = "Idle", .to = "Run", .conditions = {triggered}},
                                       {.from = "Run", .to = "Idle"}}});
}

SceneObject& AddTutorialHand(SceneObject& canvas) {
    SceneObject& hint = Kit::AddBox(canvas, "hand", Spot::Centre(0, -330, 640, 440));
    Kit::AddLabel(hint, "advice", Spot::Top(0, 60, 600, 100), Words("tutorial_drag_to_fly"),
                  Voice::Title)
        .wrap = true;
    Kit::AddPicture(hint, "left", Spot::Centre(-230, -170, 64, 64), "hud/left");
    Kit::AddPicture(hint, "right", Spot::Centre(230, -170, 64, 64), "hud/right");
    Kit::AddPicture(hint, "finger", Spot::Centre(0, -210, 120, 150), "hud/hand");
    // The first and last keys are equal, so the loop has no jump.
    Animate(
        hint, 2.4f, true,
        {Track("finger", Animated::X, {{0, -140}, {1.2f, 160}, {2.4f, -140}}, Ease::InOutSine)});
    return hint;
}

}  // namespace

void BuildAnnouncements(SceneObject& scene, GameManager& manager) {
    SceneObject& canvas = Canvas::Create(scene, "Announcements");
    // Under enemy fire: a boss may open up while its name is still showing.
    canvas.drawOrder = DrawOrder{DrawLayer::ENEMY_SHOTS.layer - 1};
    AddWaveTitle(canvas);
    AddBossBanner(canvas);
    AddCrystalDrop(canvas);
    // Outside the campaign `hand` is left as it was, so code that uses it can't count on this box
    // being there.
    if (manager.isCampaign) {
        manager.hand = AddTutorialHand(canvas);
    }
}
