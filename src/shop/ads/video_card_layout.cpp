/*
 * Builds the card that stands in for a rewarded video: a featured ship, a tip, a countdown, a skip
 * button and a progress bar. The whole tree is put together while switched off and is switched on
 * last, so that the card's handlers find their widgets in place.
 */
#include "core/screens/screens.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "kit/layers.h"
#include "shop/ads/video_service.h"

namespace {

constexpr const char* TIPS[] = {"video_tip_upgrade", "video_tip_cards", "video_tip_stars",
                                "video_tip_free_gold"};
constexpr int FIRST_FEATURED_SHIP = 4;
constexpr int FEATURED_SHIPS = 7;

}  // namespace

VideoCard& VideoCard::Create(SceneObject& parent) {
    // By the frame count, which leaves the game's random source alone.
    const auto turn = static_cast<int>(Time::Frame() % (FEATURED_SHIPS * std::ssize(TIPS)));

    SceneObject& root = parent.AddInactiveChild("Video");
    root.drawOrder = DrawLayer::VIDEO;
    SceneObject& canvas = Canvas::Create(root, "Canvas");
    canvas.drawOrder = DrawLayer::VIDEO;
    Kit::AddDimmer(canvas, "screen", Theme::NIGHT);
    Kit::AddPlate(canvas, "sky", Spot::Fill(), "backdrops/menu/sky");
    Kit::AddPicture(canvas, "mark", Spot::Centre(0, 400, 544, 160), "title/mark");
    Kit::AddHalo(canvas, Spot::Centre(0, 70, 680, 680), Theme::BLUE);
    ShipPortrait::Create(canvas, "ship", Spot::Centre(0, 70, 460, 460))
        .Show(FIRST_FEATURED_SHIP + turn % FEATURED_SHIPS);
    SceneObject& tip = Kit::AddPanel(canvas, "tip", Spot::Centre(0, -290, 620, 150));
    Kit::AddLabel(tip, "text", Spot::Fill({28, 12, 28, 12}), Words(TIPS[turn % std::size(TIPS)]));

    // Added ahead of the widgets because the skip button needs it as the target of its click.
    auto& card = root.Add<VideoCard>();
    SceneObject& clock = Kit::AddPanel(canvas, "clock", Spot::TopLeft(Theme::MARGIN, -22, 140, 76));
    card.txtSeconds = Kit::AddAmount(clock, "seconds", Spot::Sized(120, 48), "icons/video");
    Kit::AddButton(canvas, "btnSkipVideo", Spot::TopRight(-Theme::MARGIN, -22, 210, 76),
                   Words("video_skip"), Tone::Dark)
        .onClick.Add(card, &VideoCard::ClickSkip);
    Kit::AddLabel(canvas, "note", Spot::Bottom(0, 104, 620, 60), Words("video_watch_to_end"),
                  Voice::Note);
    card.progress = Kit::AddBar(canvas, "progress", Spot::Bottom(0, 70, 620, 24), Theme::GOLD);
    card.progress->fillAmount = 0;
    // Must come after txtSeconds and progress are set, since the card's OnFrame uses both without
    // a check.
    root.SetActive(true);
    return card;
}
