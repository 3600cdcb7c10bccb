/*
 * Builds the revive dialog from kit parts and stores its widgets in the UISaveMe component on the
 * dialog's root. The four ways to pay share one column with the skip button and start hidden, so
 * showing an offer means switching on a single option. The dialog's root and the crystal label are
 * also handed to the gameplay screen, which must exist before this runs.
 */
#include "battle/hud/ui_gameplay.h"
#include "battle/hud/ui_save_me.h"
#include "core/screens/screens.h"
#include "core/time/count_down.h"

namespace {

Button& AddOption(SceneObject& column, std::string_view name, Sprite icon, const Caption& caption) {
    Button& option =
        Kit::AddButton(column, name, Spot::Sized(440, 108), std::move(icon), caption, Tone::Amber);
    option.Object().SetActive(false);
    return option;
}

Image& AddEmblem(SceneObject& panel) {
    SceneObject& emblem = Kit::AddBox(panel, "emblem", Spot::Top(0, -36, 240, 240));
    Kit::AddHalo(emblem, Spot::Sized(320, 320), Theme::DANGER);
    Image& ring = Kit::AddPicture(emblem, "imgAround", Spot::Fill(), "ui/ring");
    // A clockwise fill lets the ring be drawn in part, like a dial.
    ring.fillKind = FillKind::Clockwise;
    Kit::AddPicture(emblem, "heart", Spot::Sized(140, 140), "items/life")
        .Object()
        .Add<Pulsing>(0.07f, 0.9f);
    return ring;
}

}  // namespace

UISaveMe& UISaveMe::Build(SceneObject& canvas, UIGameplay& screen) {
    const DialogFrame frame =
        Kit::AddDialog(canvas, "dialogSaveMe", Words("revive_title"), {Theme::POPUP_WIDTH, 640});
    auto& offer = frame.root.Add<UISaveMe>();
    offer.countDownNumber = frame.root.Add<CountDownNumber>();
    offer.imgAround = AddEmblem(frame.panel);
    offer.txtResurrect = Kit::AddLabel(frame.panel, "txtResurrect", Spot::Top(0, -290, 540, 84),
                                       Tr("revive_message"));

    // The height fits one option at a time: 108 for the option, 20 for the gap and 80 for the skip
    // button make 208.
    SceneObject& answers =
        Kit::AddColumn(frame.panel, "answers", Spot::Bottom(0, 36, 440, 208), 20);
    answers.Require<ColumnLayout>().alignment = Anchor::CENTRE;
    offer.btnRelifeFree = AddOption(answers, "btnRelifeFree", "icons/heart", Words("btn_free"));
    offer.btnRelifeVideo = AddOption(answers, "btnRelifeVideo", "icons/video", Words("btn_watch"));
    Kit::IconOf(*offer.btnRelifeVideo).color = Theme::INK;
    offer.btnRelifeGold = AddOption(answers, "btnRelifeGold", "icons/gold", {});
    offer.btnRelifeCrystal = AddOption(answers, "btnRelifeCrystal", "icons/crystal", {});
    offer.btnSkip =
        Kit::AddButton(answers, "btnSkip", Spot::Sized(300, 80), Words("revive_skip"), Tone::Dark);

    // Gold and crystal were added without a caption, so their labels are kept here to be filled
    // with a price later.
    offer.txtGold = Kit::LabelOf(*offer.btnRelifeGold);
    // One label for both: a boss's price replaces the multiplier.
    offer.txtCrystal = Kit::LabelOf(*offer.btnRelifeCrystal);
    offer.txtCrystal->upperCase = false;
    screen.txtRelifeCrystal = offer.txtCrystal;
    screen.dialogSaveMe = frame.root;
    return offer;
}
