/*
 * Builds the shell of a popup in two layers. The sheet is a box over a screen-wide tap catcher,
 * with an animator on the root that scales and fades the box; the frame puts a panel, a title and
 * a content area into such a sheet. The popup itself is given just the names of the two clips.
 */
#include "core/screens/popup_frame.h"

#include "engine/motion/animator.h"
#include "engine/ui/group.h"
#include "kit/labels.h"
#include "kit/panels.h"

namespace {

// Both the name of the box and the target of the tracks. If the two differed, the clips would not
// find the box.
constexpr const char* SHEET = "sheet";
constexpr const char* SHOW_CLIP = "Show";
constexpr const char* HIDE_CLIP = "Hide";
constexpr float SHOW_SECONDS = 0.25f;
constexpr float HIDE_SECONDS = 0.15f;
constexpr float SMALL_SCALE = 0.88f;

// Two keys, at 0 and at `seconds`. A track may be shorter than its clip.
AnimationTrack Glide(Animated property, float from, float to, float seconds, Ease ease) {
    return {SHEET, property, {{0, from, ease, {}}, {seconds, to, ease, {}}}};
}

AnimationGraph MakeClips() {
    AnimationClip show;
    show.name = SHOW_CLIP;
    show.seconds = SHOW_SECONDS;
    // `OutBack` shoots a little past full size before it settles. The alpha track takes half the
    // clip, 0.125 s, so the sheet is already opaque by then.
    show.tracks = {Glide(Animated::Scale, SMALL_SCALE, 1, SHOW_SECONDS, Ease::OutBack),
                   Glide(Animated::Alpha, 0, 1, SHOW_SECONDS / 2, Ease::OutQuad)};
    AnimationClip hide;
    hide.name = HIDE_CLIP;
    hide.seconds = HIDE_SECONDS;
    // Ends at the scale and alpha from which the show clip starts, and both tracks last the whole
    // 0.15 s.
    hide.tracks = {Glide(Animated::Scale, 1, SMALL_SCALE, HIDE_SECONDS, Ease::InQuad),
                   Glide(Animated::Alpha, 1, 0, HIDE_SECONDS, Ease::InQuad)};
    AnimationGraph graph;
    graph.clips = {show, hide};
    return graph;
}

}  // namespace

SceneObject& AddPopupSheet(ZembraAPI::BasePopup& popup) {
    // Built on the first call and shared by all later popups; it is const, so no popup can change
    // the clips of another.
    static const auto clips = std::make_shared<const AnimationGraph>(MakeClips());
    SceneObject& root = popup.Object();
    Widget::Of(root).Fill();
    // Clear, so it catches taps without darkening the scene. It is added before the sheet to lie
    // beneath it, and outside it so that it does not shrink with it.
    Kit::AddDimmer(root, "tapCatcher", Color::CLEAR);
    SceneObject& sheet = Kit::AddBox(root, SHEET);
    sheet.Add<Group>();
    // In real time, or a popup opened during a pause would never be seen.
    root.Add<Animator>(clips).realTime = true;
    // These must be the names of clips in the graph above, as the popup plays them by name.
    popup.showAnimationClip = SHOW_CLIP;
    popup.hideAnimationClip = HIDE_CLIP;
    return sheet;
}

PopupFrame AddPopupFrame(ZembraAPI::BasePopup& popup, const Caption& title, float height,
                         float width) {
    constexpr float GLOW_REACH = 28;
    constexpr float HEADER = PopupFrame::HEADER_HEIGHT;
    constexpr float PADDING = PopupFrame::PADDING;
    // Leaves a close button its corner, and the same on the other side.
    const float titleWidth = width - 2 * (Theme::TOUCH_SIZE + Theme::MARGIN);

    SceneObject& panel = Kit::AddBox(AddPopupSheet(popup), "panel", Spot::Sized(width, height));
    // The negative inset makes the glow reach 28 beyond the panel on each side. The frame is added
    // after it and covers its middle.
    Kit::AddPlate(panel, "glow", Spot::Fill(Insets::All(-GLOW_REACH)), "ui/glow",
                  Theme::BLUE.WithAlpha(0.3f));
    Kit::AddPanel(panel, "frame", Spot::Fill(), Surface::Frame);
    Kit::AddPlate(panel, "titleLight", Spot::Top(0, -4, width - 2 * PADDING, HEADER - 8),
                  "ui/glow_round", Theme::BLUE.WithAlpha(0.35f))
        .additive = true;
    Text& heading =
        Kit::AddLabel(panel, "title", Spot::Top(0, -22, titleWidth, 60), title, Voice::Title);
    // 12 - 104 = -92, so the rule lies at the foot of the header, above the content.
    Kit::AddPlate(panel, "rule", Spot::Top(0, 12 - HEADER, width - 2 * PADDING, 8), "ui/divider");
    // The header's height takes the place of the top padding. A panel of 700 by 600 leaves 700 -
    // 64 = 636 by 600 - 104 - 32 = 464 for the content.
    SceneObject& content =
        Kit::AddBox(panel, "content", Spot::Fill({PADDING, HEADER, PADDING, PADDING}));
    return {panel, content, heading};
}
