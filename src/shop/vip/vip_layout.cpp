/*
 * Builds the VIP screen and its two popups, and wires their widgets to the classes that run them.
 * `BuildVip` adds the controller first, then the standing at the top, the book of pages in the
 * middle and the reward blocks at the bottom. Pages, rewards and badges are each made for every
 * level from 0, so that a level serves directly as an index. What depends on the player is left
 * blank here, for the controller to fill in.
 */
#include "shop/vip/vip_layout.h"

#include "core/dialogs/dialog_parts.h"
#include "core/profile/purchases.h"
#include "core/widgets/image_change.h"
#include "home/screen/menu_scene.h"
#include "shop/goods/goods_layout.h"
#include "shop/shop_builders.h"
#include "shop/vip/vip_controller.h"
#include "shop/vip/vip_levels.h"
#include "shop/vip/vip_popups.h"
#include "shop/vip/vip_show.h"

namespace {

constexpr float WIDTH = 672;
// The three parts fill it exactly: standing 170, gap 22, book 610, gap 22, reward 232.
constexpr float BODY_HEIGHT = 1056;

/// Only a description: each perk is granted by the screen or battle that it concerns.
struct Perk {
    // The level whose page lists the perk. Later pages do not repeat it but refer back to the page
    // before.
    int level;
    std::string_view picture;
    const char* key;
    /// Never null, which fmt would hand to memcpy.
    std::string_view value = "";
};

// `AddPage` keeps this order within a level. No level has more than three entries, which with the
// line for the level before makes four rows: 4 x 80 and three gaps of 10 take 350 of the 366
// available. A fourth perk on one level would not fit.
constexpr Perk PERKS[] = {
    {1, "icons/gold", "msg_receive_gold_daily", "1,000"},
    {1, "icons/spin", "vip_daily_spin"},
    {2, "chests/normal", "vip_daily_chest"},
    {3, "ships/ship3", "vip_first_start_ships"},
    {4, "icons/crystal", "vip_daily_crystal"},
    {4, "icons/boss", "msg_bonus_gold_boss_kille", "100"},
    {5, "icons/heart", "vip_revives", "3"},
    {5, "icons/spin", "msg_reduce_cost_spin"},
    {6, "icons/trophy", "msg_get_more_crystal_achievenment"},
    {6, "ships/ship4", "vip_start_ship"},
    {7, "items/bomb", "vip_free_bomb"},
    {7, "icons/ticket", "vip_daily_ticket"},
    {7, "ships/ship5", "vip_start_ship"},
    {8, "items/shield", "vip_free_shield"},
    {8, "chests/epic", "vip_daily_epic_chest"},
    {8, "ships/ship6", "vip_start_ship"},
    {9, "items/super", "vip_free_super"},
    {9, "items/gift", "msg_double_daily_reward"},
    {9, "ships/ship7", "vip_start_ship"},
    {10, "items/life", "vip_free_life"},
    {10, "chests/task", "msg_double_rewards_daily_tasks"},
    {10, "ships/ship8", "vip_start_ship"},
    {11, "icons/clock", "vip_no_chest_wait"},
    {11, "icons/boss", "vip_world_boss"},
    {11, "ships/ship9", "vip_start_ship"},
    {12, "icons/heart", "vip_revives", "4"},
    {12, "ships/ship10", "vip_start_ship"},
};

// The index is the level, so the list includes a badge for level 0 and has `MAX_LEVEL` + 1
// entries.
std::vector<Sprite> Badges() {
    std::vector<Sprite> badges;
    for (int level = 0; level <= VipStatus::MAX_LEVEL; ++level) {
        badges.emplace_back(fmt::format("vip/badge{}", level));
    }
    return badges;
}

void AddStanding(SceneObject& body, VipController& vip) {
    SceneObject& panel = Kit::AddPanel(body, "standing", Spot::Top(0, 0, WIDTH, 170));
    Kit::AddHalo(panel, Spot::Left(0, 0, 170, 170));
    // No picture yet: `ShowStanding` sets the badge of the player's level.
    vip.imgVip = Kit::AddPicture(panel, "imgVip", Spot::Left(21, 0, 128, 128), {});
    vip.requied = Kit::AddLabel(panel, "requied", Spot::TopLeft(176, -14, 390, 76), {}, Voice::Body,
                                Anchor::LEFT);
    vip.requied->size = 24;
    vip.progressVip =
        Kit::AddBar(panel, "progressVip", Spot::BottomLeft(176, 28, 390, 36), Theme::AMBER);
    // Has the same spot as the bar and is added after it, so the figures lie on the bar.
    vip.txtProgress =
        Kit::AddLabel(panel, "txtProgress", Spot::BottomLeft(176, 28, 390, 36), {}, Voice::Tag);
    vip.helpBtn =
        Kit::AddIconButton(panel, "helpBtn", Spot::TopRight(-12, -8, 76, 76), "icons/info");
    vip.helpBtn->onClick.Add(vip, &VipController::Help);
    // Leads to the crystal tab of the shop. A purchase there that changes the points is noticed by
    // the controller's `OnFrame`.
    Kit::AddIconButton(panel, "btnGetPoints", Spot::BottomRight(-12, 6, 76, 76), "icons/plus",
                       Tone::Blue)
        .onClick.Add(vip, &VipController::ClickForDetail);
}

// The picture ends at 16 + 60 = 76 and the words start at 94, so the two never touch.
void AddPerk(SceneObject& list, Sprite picture, const Caption& words) {
    SceneObject& row = Kit::AddPanel(list, "perk", Spot::Sized(608, 80), Surface::Inset);
    Kit::AddPicture(row, "picture", Spot::Left(16, 0, 60, 60), std::move(picture));
    Kit::AddLabel(row, "text", Spot::Fill({94, 4, 14, 4}), words, Voice::Body, Anchor::LEFT).size =
        25;
}

SceneObject& AddPage(SceneObject& book, int level) {
    SceneObject& page = Kit::AddBox(book, fmt::format("page{}", level));
    // All pages lie in the same place, and `ShowOnly` switches on the one to be seen.
    page.SetActive(false);
    Kit::AddLabel(page, "name", Spot::Top(70, -58, 240, 70), Words("vip_level", level),
                  Voice::Banner)
        .size = 56;
    Kit::AddLabel(page, "heading", Spot::Top(0, -176, 560, 40), Words("title_benefit"),
                  Voice::Heading)
        .size = 26;
    // Margins of 32 on both sides leave 672 - 64 = 608, the width of a perk's row.
    SceneObject& list = Kit::AddColumn(page, "perks", Spot::Fill({32, 224, 32, 20}), 10);
    for (const Perk& perk : PERKS) {
        if (perk.level == level) {
            AddPerk(list, perk.picture, Words(perk.key, perk.value));
        }
    }
    // Stands for all the perks of earlier levels: page 5 ends with the badge of level 4, whose own
    // page points to level 3. Page 1 has no such line, as level 0 has no perks.
    if (level > 1) {
        AddPerk(list, fmt::format("vip/badge{}", level - 1), Words("msg_vip_feature", level - 1));
    }
    return page;
}

void AddBook(SceneObject& body, VipController& vip) {
    SceneObject& book = Kit::AddPanel(body, "book", Spot::Top(0, -192, WIDTH, 610), Surface::Frame);
    vip.titleVip = Kit::AddPicture(book, "titleVip", Spot::Top(-120, -30, 128, 128), {});
    Kit::AddPlate(book, "rule", Spot::Top(0, -164, 560, 8), "ui/divider");
    // Level 0 gets a page too, although `Show` starts at 1; without it each page would sit one
    // place too low in the list.
    for (int level = 0; level <= VipStatus::MAX_LEVEL; ++level) {
        vip._contentVip.emplace_back(AddPage(book, level));
    }
    // Keeps the parent of what `AddRibbon` returns, so that `Show` switches the ribbon as a whole.
    vip.lineVip = Kit::AddRibbon(book, "lineVip", Spot::Top(70, -8, 240, 50), Words("vip_next"))
                      .Object()
                      .Parent();
    // The arrows are kept in the controller, which hides them at either end of the book and
    // disables them while a reward waits.
    vip.previous = Kit::AddIconButton(book, "previous", Spot::TopLeft(32, -52, 88, 88),
                                      "icons/left", Tone::Blue);
    vip.next = Kit::AddIconButton(book, "next", Spot::TopRight(-32, -52, 88, 88), "icons/right",
                                  Tone::Blue);
    vip.previous->onClick.Add(vip, &VipController::Previous);
    vip.next->onClick.Add(vip, &VipController::Next);
}

/// The claim button belongs here, not on the page: a waiting reward is shown under the next page.
SceneObject& AddReward(SceneObject& body, int level) {
    SceneObject& block =
        Kit::AddPanel(body, fmt::format("reward{}", level), Spot::Bottom(0, 0, WIDTH, 232));
    // Off before the claim button is added, so that `CollectVip::OnEnable` runs only once the
    // block is shown, with its level and widgets set.
    block.SetActive(false);
    // Level 0 has no reward; the empty block only keeps the index of `listReward` equal to the
    // level.
    if (level == 0) {
        return block;
    }
    Kit::AddLabel(block, "heading", Spot::Top(0, -14, 600, 44), Words("vip_reward", level),
                  Voice::Heading)
        .size = 26;
    // Drawn from the same `RewardOf` that `ClickClaim` grants, so the goods shown are the goods
    // paid.
    AddGoodsRow(block, Spot::BottomLeft(24, 20, 308, 148), VipLevels::RewardOf(level));

    // Made without words, since `ChangeStatusButton` writes them to suit the state. From the left,
    // the goods end at 332, this button spans 348 to 556, and the card button starts at 566.
    Button& button = Kit::AddButton(block, "btnClaim", Spot::BottomRight(-116, 42, 208, 100), {});
    auto& claim = button.Object().Add<CollectVip>();
    claim.vipIndex = level;
    // The face and the label are what `ChangeStatusButton` repaints for each state.
    claim.imgClaim = Kit::FaceOf(button);
    claim.txtClaim = Kit::LabelOf(button);
    button.onClick.Add(claim, &CollectVip::ClickClaim);
    Kit::AddIconButton(block, "btnCard", Spot::BottomRight(-20, 42, 86, 100), "icons/cards")
        .onClick.Add(claim, &CollectVip::ClickGoCard);
    return block;
}

}  // namespace

// Can be put on any image: it gets the list of badges and a `VipShow` that is tied to that list.
void ShowVipBadgeOn(Image& image) {
    auto& badges = image.Object().Add<ImageChange>();
    badges.listSprite = Badges();
    badges.tmp = image;
    auto& show = image.Object().Add<VipShow>();
    show.isLocalVip = true;
    show.showVip = badges;
}

void BuildVip(SceneObject& scene) {
    // First, so that it exists when the claim buttons are switched on.
    auto& vip = scene.AddChild("VipController").Add<VipController>();
    // The standing and the page title use the same badges: the first at the player's level, the
    // second at the level of the open page.
    vip.sprVipTop = vip.listSprVip = Badges();
    // The order is that of the claim states: locked, claimable, claimed.
    vip.sprClaim = {"ui/button_locked", "ui/button_amber", "ui/button_dark"};

    SceneObject& screen = AddMenuScene(scene, BackType::MENU).screen;
    AddMenuTitle(screen, Words("vip_screen_title"));
    // Upward is positive, so this moves the body down by half the height of the header, less 12.
    SceneObject& body = Kit::AddBox(
        screen, "body", Spot::Centre(0, 12 - MENU_HEADER_HEIGHT / 2, WIDTH, BODY_HEIGHT));
    AddStanding(body, vip);
    AddBook(body, vip);
    for (int level = 0; level <= VipStatus::MAX_LEVEL; ++level) {
        // Must go in order of level, because `CheckCollectVip` looks a block up by its level.
        vip.listReward.emplace_back(AddReward(body, level));
    }
}

void BuildDialogGetVipPoint(SceneObject& root) {
    auto& popup = root.Add<DialogGetVipPoint>();
    const PopupFrame frame = AddPopupFrame(popup, Words("vip_thanks"), 660);
    // The showpiece is made without a picture; the badge components are what supply one.
    ShowVipBadgeOn(AddShowpiece(frame.content, Spot::Top(0, -30, 200, 200), {}));
    // Both labels start empty and are handed to the popup, as their words depend on the player.
    popup.txtVip =
        Kit::AddLabel(frame.content, "txtVip", Spot::Top(0, -246, 500, 70), {}, Voice::Banner);
    popup.txtVip->size = 52;
    popup.txtGetPoint =
        Kit::AddLabel(frame.content, "txtGetPoint", Spot::Top(0, -320, 540, 76), {});
    SceneObject& answers = AddAnswerRow(frame.content);
    AddAnswer(answers, "btnDetail", Words("vip_details"), Tone::Blue)
        .onClick.Add(popup, &DialogGetVipPoint::ClickDetail);
    AddOkAnswer(answers).onClick.Add(popup, &DialogGetVipPoint::ClickOk);
}

void BuildUIDialogHelpVip(SceneObject& root) {
    auto& popup = root.Add<UIDialogHelpVip>();
    const PopupFrame frame = AddPopupFrame(popup, Words("vip_points"), 600);
    AddShowpiece(frame.content, Spot::Top(0, -20, 120, 120), "icons/vip");
    // The two lines start empty, like those of the popup above; the gold colour sets the second
    // apart from the first.
    popup.txtContent1 =
        Kit::AddLabel(frame.content, "txtContent1", Spot::Top(0, -166, 540, 84), {});
    popup.txtContent2 =
        Kit::AddLabel(frame.content, "txtContent2", Spot::Top(0, -254, 540, 84), {});
    popup.txtContent2->color = Theme::GOLD;
    AddOkAnswer(AddAnswerRow(frame.content)).onClick.Add(popup, &UIDialogHelpVip::ClickOk);
}
