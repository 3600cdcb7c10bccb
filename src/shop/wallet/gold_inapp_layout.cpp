#include "core/screens/screens.h"
#include "engine/motion/animator.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr const char* SLIDE = "slide";
constexpr float GOLD_WIDTH = 268;
constexpr float CRYSTAL_WIDTH = 210;
constexpr float BAR_WIDTH = GOLD_WIDTH + Theme::GAP + CRYSTAL_WIDTH;
/// Far enough to clear the screen from below a notch too.
constexpr float OUT_OF_SIGHT = 200;
constexpr float SLIDE_SECONDS = 0.3f;
/// Over the popups, in which most of the money is spent.
constexpr DrawOrder OVER_POPUPS{DrawLayer::POPUPS.layer, 100};

struct Purse {
    Button& button;
    Text& amount;
    SceneObject& saleBadge;
};

Purse AddPurse(SceneObject& parent, std::string_view name, const Spot& spot, Sprite coin) {
    Button& button = Kit::AddBareButton(parent, name, spot);
    button.pressedScale = 0.97f;
    SceneObject& purse = button.Object();
    Kit::AddPlate(purse, "plate", Spot::Fill({0, 3, 0, 7}), Kit::SpriteOf(Surface::Panel));
    Kit::AddPicture(purse, "coin", Spot::Left(12, 2, 46, 46), std::move(coin));
    Text& amount =
        Kit::AddLabel(purse, "amount", Spot::Fill({64, 8, 62, 12}), {}, Voice::Value, Anchor::LEFT);
    SceneObject& plus =
        Kit::AddPlate(purse, "plus", Spot::Right(-10, 0, 46, 50), "ui/button_blue").Object();
    Kit::AddPicture(plus, "icon", Spot::Centre(0, 2, 28, 28), "icons/plus");

    SceneObject& badge =
        *Kit::AddRibbon(purse, "sale", Spot::BottomRight(-40, -18, 92, 38), "x2").Object().Parent();
    badge.Add<Pulsing>();
    return {button, amount, badge};
}

AnimationClip Slide(std::string_view state, float from, float to) {
    AnimationClip clip;
    clip.name = state;
    clip.seconds = SLIDE_SECONDS;
    clip.tracks = {{SLIDE,
                    Animated::Y,
                    {{0, from, Ease::Linear, {}}, {SLIDE_SECONDS, to, Ease::OutQuad, {}}}}};
    // Out of sight it is switched off, so that its buttons are not there to be tapped.
    const float movesInSight = from == to ? 0 : 1;
    const float endsInSight = to == OUT_OF_SIGHT ? 0 : 1;
    clip.tracks.push_back(
        {SLIDE,
         Animated::Active,
         {{0, movesInSight, Ease::Linear, {}}, {SLIDE_SECONDS, endsInSight, Ease::Linear, {}}}});
    return clip;
}

// The notch's drop moves the bar itself, so the clips for such screens are the same.
AnimationGraph MakeClips() {
    AnimationGraph graph;
    graph.clips = {Slide("Away", OUT_OF_SIGHT, OUT_OF_SIGHT),
                   Slide(GoldInapp::strAnimDown, OUT_OF_SIGHT, 0),
                   Slide(GoldInapp::strAnimDownIphoneX, OUT_OF_SIGHT, 0),
                   Slide(GoldInapp::strAnimUp, 0, OUT_OF_SIGHT),
                   Slide(GoldInapp::strAnimUpIphoneX, 0, OUT_OF_SIGHT)};
    return graph;
}

}  // namespace

GoldInapp& GoldInapp::Build(SceneObject& canvas, bool inBattle) {
    SceneObject& root =
        Kit::AddBox(canvas, "TopBar", Spot::Top(0, -22, BAR_WIDTH, Theme::TOUCH_SIZE));
    root.SetActive(false);
    root.drawOrder = OVER_POPUPS;
    // Hung by its top like the bar, so that its resting height is 0.
    SceneObject& slide = Kit::AddBox(root, SLIDE, Spot::Top(0, 0, BAR_WIDTH, Theme::TOUCH_SIZE));
    const Purse goldPurse =
        AddPurse(slide, "btnGold", Spot::Left(0, 0, GOLD_WIDTH, Theme::TOUCH_SIZE), "icons/gold");
    const Purse crystalPurse = AddPurse(
        slide, "btnCrystal", Spot::Right(0, 0, CRYSTAL_WIDTH, Theme::TOUCH_SIZE), "icons/crystal");

    GoldInapp& bar = root.Add<GoldInapp>();
    bar.inGame = inBattle;
    bar.btnGold = goldPurse.button;
    bar.txtGold = goldPurse.amount;
    bar.labelGoldSale = goldPurse.saleBadge;
    bar.btnCrystal = crystalPurse.button;
    bar.txtCrystal = crystalPurse.amount;
    bar.labelCrystalSale = crystalPurse.saleBadge;
    if (inBattle) {
        bar.anim = root.Add<Animator>(MakeClips());
        bar.anim->realTime = true;
    }
    root.SetActive(true);
    return bar;
}
