// The layout of the clan popups that fill in a clan: creating, editing, and choosing its picture.
#include "community/clans/clan_home_manager.h"
#include "community/clans/clan_layout_parts.h"
#include "community/clans/clan_popups.h"
#include "core/screens/words.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/text_input.h"

namespace {

// Builds the three popups of the clan form: creating a clan, editing one, and choosing its
// picture. Each builder makes a popup, hands its reference to the home manager, then fills the
// popup's content box and stores the widgets that change later in the popup's own fields. Creating
// and editing share one form body, which differs only in how the clan's name appears. The logic
// lives in the popup classes; what is set here is structure, starting text and the button handlers
// that lead into them.
constexpr int CLAN_PICTURES = 20;

// The hint and the typed text are two labels laid over each other with the same inset of 14, so
// the typed words start exactly where the hint did. SetParts takes the text as a label but the
// hint as its whole box, and the limit goes to the input itself.
TextInput& AddField(SceneObject& parent, std::string_view name, const Spot& spot,
                    const Caption& hintWords, int limit) {
    SceneObject& field = Kit::AddPanel(parent, name, spot, Surface::Inset);
    auto& input = field.Add<TextInput>();
    input.characterLimit = limit;
    SceneObject& hint = Kit::AddBox(field, "hint", Spot::Fill(Insets::All(14)));
    Kit::AddLabel(hint, "words", Spot::Fill(), hintWords, Voice::Body, Anchor::TOP_LEFT).color =
        Theme::MUTED;
    input.SetParts(Kit::AddLabel(field, "text", Spot::Fill(Insets::All(14)), {}, Voice::Body,
                                 Anchor::TOP_LEFT),
                   &hint);
    return input;
}

// With `editing` null the name is a text field; otherwise it is a plain label on the edit popup
// and form.nameInput stays unset. Code shared by both popups must therefore not rely on nameInput.
void AddForm(ClanFormPopup& form, SceneObject& content, PopupEditClan* editing) {
    Button& picture = Kit::AddBareButton(content, "btnAvatar", Spot::TopLeft(0, 0, 150, 150));
    form.btnAvatar = picture;
    form.avatar = AddCrest(picture.Object(), "avatar", Spot::Fill());
    Kit::AddPicture(picture.Object(), "change", Spot::BottomRight(6, -6, 56, 56), "clans/edit");
    // The picture is 150 wide and a gap of 20 follows, so the fields start at 170. With their
    // width of 386 they end at 556, level with the rows below.
    const float right = 170;
    if (editing == nullptr) {
        form.nameInput = AddField(content, "nameInput", Spot::TopLeft(right, 0, 386, 76),
                                  Words("clan_name_hint"), 19);
    } else {
        editing->nameLabel = Kit::AddLabel(content, "nameLabel", Spot::TopLeft(right, 0, 386, 76),
                                           {}, Voice::Title, Anchor::LEFT);
    }
    form.descriptionInput =
        AddField(content, "descriptionInput", Spot::TopLeft(right, -90, 386, 96),
                 Words("clan_description"), 199);
    AddClanStepper(content, "level", Spot::Top(0, -204, 556, 80), Words("clan_required_level"),
                   "btnLeftLevel", "btnRightLevel", "0", "icons/upgrade")
        .Into(form.btnLeftLevel, form.levelText, form.btnRightLevel);
    AddClanStepper(content, "fee", Spot::Top(0, -298, 556, 80), Words("clan_join_fee"),
                   "btnLeftJoin", "btnRightJoin", "0", "icons/gold")
        .Into(form.btnLeftJoin, form.feeText, form.btnRightJoin);
    // The notice keeps its space under the fee row but starts hidden and empty. Both the box and
    // its label are stored, because showing a message takes a new text and an active box.
    SceneObject& notice = Kit::AddBox(content, "notiOb", Spot::Top(0, -388, 556, 44));
    form.notiOb = notice;
    form.notiText = Kit::AddLabel(notice, "notiText", Spot::Fill(), {}, Voice::Note);
    notice.SetActive(false);
}

void AddCreate(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupCreatClan>(layer, "popupCreatClan", Words("clan_found_a_clan"),
                                               {CLAN_POPUP_WIDTH, 760});
    home.popupCreatClan = popup;
    SceneObject& content = ClanPopupContent(popup);
    AddForm(popup, content, nullptr);
    SceneObject& price = Kit::AddRow(content, "price", Spot::Bottom(0, 124, 556, 48), 18);
    // The gold price is formatted from the same constant the popup class exposes, so changing
    // GOLD_NEEDED changes this label too. The crystal price is only a starting text, and its label
    // is kept in the popup.
    Kit::AddAmount(price, "gold", Spot::Sized(200, 44), "icons/gold",
                   Grouped(PopupCreatClan::GOLD_NEEDED));
    popup.crystalPrice =
        Kit::AddAmount(price, "crystal", Spot::Sized(150, 44), "icons/crystal", "5");
    Kit::AddLabel(content, "premiumNote", Spot::Bottom(0, 92, 556, 30), Words("clan_premium_note"),
                  Voice::Note);
    Kit::AddButton(content, "btnFound", Spot::Bottom(0, 0, 320, 88), Words("clan_found"),
                   Tone::Amber)
        .onClick.Add(popup, &PopupCreatClan::Creat);
}

void AddEdit(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupEditClan>(layer, "popupEditClan", Words("clan_edit_title"),
                                              {CLAN_POPUP_WIDTH, 720});
    home.popupEditClan = popup;
    SceneObject& content = ClanPopupContent(popup);
    // The same popup goes in twice: once as the shared form, once as the pointer that selects the
    // fixed name label.
    AddForm(popup, content, &popup);
    Kit::AddLabel(content, "pictureFee", Spot::Bottom(0, 110, 556, 56), Words("clan_crest_fee"),
                  Voice::Note);
    Kit::AddButton(content, "btnEdit", Spot::Bottom(0, 0, 320, 88), Words("clan_save"), Tone::Amber)
        .onClick.Add(popup, &PopupEditClan::Edit);
}

void AddChooser(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupChooseAvatar>(
        layer, "PopupChooseAvatar", Words("clan_choose_crest"), {CLAN_POPUP_WIDTH, 980});
    home.PopupChooseAvatar = popup;
    SceneObject& content = ClanPopupContent(popup);
    popup.bgPremium = Kit::AddHalo(content, Spot::Top(0, -20, 620, 620));
    // Each entry holds references to the popup's own members, so filling a page writes straight
    // into the popup. The entries are const, yet assigning through their reference members is
    // still allowed.
    const struct {
        const char* name;
        const char* stem;
        std::vector<Ref<Button>>& buttons;
        std::vector<Ref<SceneObject>>& marks;
        Ref<SceneObject>& page;
    } pages[] = {
        {"basicAvatar", "avatars/clan", popup.basicButtons, popup.isChoose, popup.basicAvatar},
        {"premiumAvatar", "avatars/clan_vip", popup.premiumButtons, popup.isChoosePremium,
         popup.premiumAvatar},
    };
    for (const auto& page : pages) {
        // Both grids take the same spot and neither is hidden here, so basicAvatar and
        // premiumAvatar have to be switched as a pair. Five cells of 104 with four gaps of 16 take
        // 584 of the 596 units, which puts 20 pictures in four rows.
        SceneObject& grid =
            Kit::AddGrid(content, page.name, Spot::Top(0, 0, 596, 600), {104, 104}, 16);
        page.page = grid;
        // Button and mark are appended together, so index i means the same picture in both lists.
        // Picture files count from 1 while the index counts from 0: crest0 shows avatars/clan1 and
        // crest19 shows avatars/clan20. Raising CLAN_PICTURES needs matching pictures for both
        // stems.
        for (int i = 0; i < CLAN_PICTURES; ++i) {
            Button& button = Kit::AddBareButton(grid, fmt::format("crest{}", i),
                                                Spot::Sized(104, 104), "ui/card");
            Kit::AddPicture(button.Object(), "picture", Spot::Fill(Insets::All(8)),
                            fmt::format("{}{}", page.stem, i + 1));
            SceneObject& mark = Kit::AddPlate(button.Object(), "isChoose",
                                              Spot::Fill(Insets::All(-10)), "ui/glow", Theme::GOLD)
                                    .Object();
            // Additive blending lets the gold glow brighten the picture beneath it instead of
            // covering it.
            mark.Require<Image>().additive = true;
            Kit::AddPicture(mark, "check", Spot::BottomRight(2, 2, 40, 40), "icons/check");
            mark.SetActive(false);
            page.buttons.emplace_back(button);
            page.marks.emplace_back(mark);
        }
    }
    // The object is kept rather than the label, since the words are fixed and only its visibility
    // is left to change.
    popup.feeEditBasic = Kit::AddLabel(content, "feeEditBasic", Spot::Bottom(0, 110, 596, 56),
                                       Words("clan_crest_fee"), Voice::Note)
                             .Object();
    Button& next = Kit::AddButton(content, "btnNext", Spot::BottomLeft(0, 0, 270, 88), "icons/vip",
                                  Words("clan_premium"));
    next.onClick.Add(popup, &PopupChooseAvatar::Next);
    popup.nextLabel = Kit::LabelOf(next);
    Kit::AddButton(content, "btnSelect", Spot::BottomRight(0, 0, 270, 88), Words("clan_choose"),
                   Tone::Amber)
        .onClick.Add(popup, &PopupChooseAvatar::Select);
}

}  // namespace

// Sets popupCreatClan, popupEditClan and PopupChooseAvatar in the home manager, so it has to run
// before any of them is used. A second call would add another set of popups to the layer and point
// the manager at those.
void AddClanFormPopups(SceneObject& layer, ClanHomeManager& home) {
    AddCreate(layer, home);
    AddEdit(layer, home);
    AddChooser(layer, home);
}
