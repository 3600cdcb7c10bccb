/*
 * Builds the two ad popups and the floating icon, and ties their buttons to the components'
 * methods. Each builder adds its component first, then the widgets, and stores those that change
 * with the ad in its references. Both popups get caption and buttons from AddAd and put the
 * picture or the video into the window it returns. Texts and pictures of the ad itself start out
 * empty.
 */
#include "core/screens/screens.h"
#include "engine/ui/canvas.h"
#include "shop/house_ads/ad_popups.h"
#include "shop/house_ads/float_ad_manager.h"
#include "shop/house_ads/video_platform.h"
#include "shop/shop_builders.h"

using namespace ZembraAPI;

namespace {

constexpr float WIDTH = 624;

/// Its words come from outside, so tags in them are shown, not obeyed.
Text& AddOutsideText(SceneObject& parent, std::string_view name, const Spot& spot, Voice voice,
                     Vector2 alignment = Anchor::LEFT) {
    Text& text = Kit::AddLabel(parent, name, spot, {}, voice, alignment);
    text.richText = false;
    return text;
}

/// Answers the window for the picture or the video.
template <class Ad>
SceneObject& AddAd(Ad& ad, void (Ad::*close)()) {
    const PopupFrame frame = AddPopupFrame(ad, Words("house_ad_label"), 1030, 688);
    SceneObject& content = frame.content;
    // The icon ends at 112 and the title starts at 132, a gap of 20; the title's 490 units then
    // end at 622, just within WIDTH.
    ad.icon = Kit::AddPicture(content, "icon", Spot::BottomLeft(0, 250, 112, 112), {});
    ad.title = AddOutsideText(content, "title", Spot::BottomLeft(132, 306, 490, 52), Voice::Value);
    Kit::AddPicture(content, "star", Spot::BottomLeft(130, 258, 44, 44), "ui/star_on");
    ad.rate = AddOutsideText(content, "rate", Spot::BottomLeft(182, 258, 300, 44), Voice::Body);
    // Stacked from the bottom: the button takes 0 to 100, the description 120 to 236, and the icon
    // begins at 250.
    ad.desc = AddOutsideText(content, "desc", Spot::Bottom(0, 120, WIDTH, 116), Voice::Body);
    Kit::AddButton(content, "btnOpen", Spot::Bottom(0, 0, 400, 100), Words("btn_open_page"),
                   Tone::Amber)
        .onClick.Add(ad, &Ad::OnClickAd);
    // The two popups close through methods of different names, so the method is passed in.
    // OnClickAd has the same name in both and can be written out above.
    Kit::AddCloseButton(frame.panel).onClick.Add(ad, close);
    return Kit::AddPanel(content, "window", Spot::Top(0, -8, WIDTH, 504), Surface::Inset);
}

}  // namespace

void BuildInterstitialAds(SceneObject& root) {
    auto& ad = root.Add<InterstitialAds>();
    SceneObject& window = AddAd(ad, &InterstitialAds::OnClickCloseWithCallback);
    ad.banner = Kit::AddPicture(window, "banner", Spot::Fill(Insets::All(12)), {});
}

void BuildVideoAds(SceneObject& root) {
    auto& ad = root.Add<VideoAds>();
    // The type is spelled out because OnCloseClick is inherited: its address has the base class's
    // type, from which the template could not deduce VideoAds.
    SceneObject& window = AddAd<VideoAds>(ad, &VideoAds::OnCloseClick);
    ad.image = Kit::AddPicture(window, "image", Spot::Fill(Insets::All(12)), {});
    // Hidden until PlayVideo has a prepared picture to put in it.
    ad.image->Object().SetActive(false);
    Kit::AddBareButton(window, "btnPlayPause", Spot::Fill()).onClick.Add(ad, &VideoAds::Play_Pause);

    // Stays active here; ShowVideoAds hides it at the start of each showing.
    ad.errorNotice = Kit::AddBox(window, "errorNotice");
    Kit::AddPicture(*ad.errorNotice, "icon", Spot::Centre(0, 50, 96, 96), "icons/video");
    Kit::AddLabel(*ad.errorNotice, "text", Spot::Centre(0, -50, 520, 80),
                  Words("house_ad_cannot_play"), Voice::Note);
    // Two components of one type on the same object, told apart only by these references.
    ad.videoPlayer = root.Add<VideoPlayer>();
    ad.audioVideoPlayer = root.Add<VideoPlayer>();
    for (const Ref<VideoPlayer>& player : {ad.videoPlayer, ad.audioVideoPlayer}) {
        // Either player's failure brings up the same notice, so a sound stream that fails stops
        // the video's sequence too.
        player->errorReceived.Add(ad, &VideoAds::VideoErrorReceived);
    }
}

void BuildFloatAdManager(SceneObject& root) {
    auto& ad = root.Add<FloatAdManager>();
    Button& button = Kit::AddBareButton(Canvas::Create(root, "Canvas"), "floatAdButton",
                                        Spot::Sized(120, 150), Kit::SpriteOf(Surface::Card));
    button.onClick.Add(ad, &FloatAdManager::OnClickFloatAds);
    SceneObject& face = button.Object();
    // Stays hidden until ShowAd is called with isCanShow set.
    face.SetActive(false);
    ad.floatAdButton = face;
    // The button's own widget: when ShowAd moves or resizes it, the icon and the title inside go
    // along.
    ad.floatAdRectTransform = Widget::Of(face);
    // The lower margin of 42 keeps the icon clear of the title, which takes 8 to 38.
    ad.adsIcon = Kit::AddPicture(face, "adsIcon", Spot::Fill({12, 12, 12, 42}), {});
    ad.floatAdTitle = AddOutsideText(face, "floatAdTitle", Spot::Bottom(0, 8, 108, 30), Voice::Tag,
                                     Anchor::CENTRE);
}
