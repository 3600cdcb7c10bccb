/*
 * Keeps the gold and crystal balances and drives the top bar that shows them. A change enters
 * through UpdateGold or UpdateCrystal, where the type of the reason picks the collecting or the
 * spending overload. AddTo then writes the stored balance, and its result goes into the static
 * copy that CheckGold or CheckCrystal compares and into the label, before analytics hears of it.
 * Spends also count towards a daily quest. OnEnable loads the amounts and connects the buttons,
 * while OnFrame slides a battle's bar in and out as the game state changes.
 */
#include "shop/wallet/gold_inapp.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/localization_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/profile/standing.h"
#include "core/profile/stored.h"
#include "core/scenes/game_context.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/vector2.h"
#include "engine/motion/animator.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/screen/home_controller.h"
#include "rewards/quests/daily_quest.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/quests/ui_quest_progress.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/offers/sale_pack_type.h"
#include "shop/popup/dialog_inapp.h"

namespace {

constexpr int LOGIN_GOLD = 1000;
constexpr int GOLD_PACK_COUNT = 6;
constexpr int LAST_LEVEL_WITHOUT_QUEST = 3;
constexpr float NOTCH_DROP_UNITS = 60;

// Both limits have the same size, so any result can change its sign without overflowing.
int Saturate(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, -std::numeric_limits<int>::max(),
                                                     std::numeric_limits<int>::max()));
}

// Widened before the minus, because the lowest int has no positive counterpart: -2147483648 gives
// 2147483647.
int Negated(int amount) {
    return Saturate(-std::int64_t{amount});
}

// Starts from the stored balance, which a restored profile may have changed behind the wallet.
int AddTo(const StoredInt& balance, int up) {
    // The sum is taken in 64 bits and then held between 0 and the int maximum: 500 with -200
    // leaves 300, 500 with -800 leaves 0, and a full balance stays full.
    const int sum = std::max(0, Saturate(std::int64_t{balance.Get()} + up));
    balance.Set(sum);
    return sum;
}

// Takes the signed change and passes on its size, so -300 counts as 300. Zero and gains do not
// count.
void ReportSpend(int up, IDDailyQuest quest) {
    if (up < 0) {
        DailyQuestManager::UpdateData(Negated(up), TypeDailyQuest::ENDLESS, quest);
    }
}

void ShowAmount(Ref<Text> label, int amount) {
    if (label) {
        label->SetText(Grouped(amount));
    }
}

// The controller is looked up only while isSpinChest is set; without one, nothing counts as
// running.
bool IsWheelOrChestRunning() {
    const HomeController* home = ItemManager::isSpinChest ? HomeController::Existing() : nullptr;
    return home && (home->isSpinning || home->isOpenChest);
}

void OpenShop(int tab) {
    // A refused tap ends here, with neither the click sound nor the dialog.
    if (IsWheelOrChestRunning() || ItemManager::isShowDailyGift) {
        return;
    }
    if (HomeController* home = ItemManager::isHome ? HomeController::Existing() : nullptr) {
        home->CheckShowAvatar(false);
    }
    PlayClick();
    DialogInapp::Instance().Show(tab, true);
}

// The bar comes down over the level and the clock, which would show around its edges.
void ShowReadouts(bool shown) {
    if (UIGameplay::instance) {
        UIGameplay::instance->ShowReadouts(shown);
    }
}

void ShowQuestPanel(bool shown) {
    if (UIGameplay::instance && UIGameplay::instance->uiQuest) {
        UIGameplay::instance->uiQuest->Object().SetActive(shown);
    }
}

}  // namespace

void GoldInapp::UpdateGold(int up, CollectGold reason) {
    ChangeGold(up);
    AnalysticManager::CollectGold(reason, up);
}

// Quest and analytics receive the amount asked for, not the drop in the balance: -800 on a balance
// of 500 is reported as 800.
void GoldInapp::UpdateGold(int up, SpendGold reason) {
    ReportSpend(up, IDDailyQuest::SPEND_10000_GOLD);
    ChangeGold(up);
    AnalysticManager::SpendGold(reason, Negated(up));
}

void GoldInapp::UpdateCrystal(int up, CollectCrystal reason) {
    ChangeCrystal(up);
    AnalysticManager::CollectCrystal(reason, up);
}

void GoldInapp::UpdateCrystal(int up, SpendCrystal reason) {
    ReportSpend(up, IDDailyQuest::SPEND_1_CRYSTAL);
    ChangeCrystal(up);
    AnalysticManager::SpendCrystal(reason, Negated(up));
}

// CheckGold sees the new amount at once, while the label keeps the old one until UpdateTxtGold
// runs.
void GoldInapp::ShowGoldUp(int up) {
    gold = AddTo(Balance::GOLD, up);
}

void GoldInapp::ChangeGold(int up) {
    ShowGoldUp(up);
    UpdateTxtGold();
}

void GoldInapp::ChangeCrystal(int up) {
    crystal = AddTo(Balance::CRYSTALS, up);
    ShowAmount(txtCrystal, crystal);
}

void GoldInapp::UpdateTxtGold(bool /*roll*/, int /*up*/) {
    gold = Balance::GOLD.Get();
    ShowAmount(txtGold, gold);
}

void GoldInapp::ActiveSpriteSale() {
    if (GAMESTATE::isBestSale) {
        Purchases::DOUBLE_CRYSTAL_PACKS.Set(false);
        for (int pack = 1; pack <= GOLD_PACK_COUNT; ++pack) {
            Purchases::DOUBLE_GOLD_PACK[pack].Set(false);
        }
        // Leaves the badges untouched; OnEnable has hidden them by then.
        return;
    }
    // Any other sale changes no badge either.
    const auto onSale = static_cast<SalePackType>(Offers::SALE_PACK.Get());
    if (onSale == SalePackType::X2InappGold || onSale == SalePackType::X2InappCrystal) {
        ShowSaleBadges(onSale == SalePackType::X2InappGold, onSale == SalePackType::X2InappCrystal);
    }
}

void GoldInapp::ShowSaleBadges(bool onGold, bool onCrystal) {
    if (labelGoldSale) {
        labelGoldSale->SetActive(onGold);
    }
    if (labelCrystalSale) {
        labelCrystalSale->SetActive(onCrystal);
    }
}

void GoldInapp::ClickGold() {
    OpenShop(idShowGold);
}

void GoldInapp::ClickCrystal() {
    OpenShop(idShowCrystal);
}

void GoldInapp::ReceiveGoldLogin() {
    if (Identity::LOGIN_GOLD_PAID.Get()) {
        return;
    }
    // Set ahead of the payment, so that a repeated call already stops at the check above.
    Identity::LOGIN_GOLD_PAID.Set();
    UpdateGold(LOGIN_GOLD, CollectGold::LoginFB);
    if (ItemManager::isLoginFBInvite) {
        DialogConfirm::Instance().Show(Tr("msg_get_gold_in_game", Grouped(LOGIN_GOLD)));
    }
}

// Formats the static copies without reading the stored balances again.
void GoldInapp::ShowBalances() {
    ShowAmount(txtGold, gold);
    ShowAmount(txtCrystal, crystal);
}

void GoldInapp::OnEnable() {
    if (!notUpdate) {
        UpdateTxtGold();
        // Adding 0 reloads the crystals and refreshes their label, as UpdateTxtGold does for gold.
        // It also stores the balance again and reports a gain of 0.
        UpdateCrystal(0, CollectCrystal::Achievement);
    }
    Localization::LocalizationManager::Instance().OnLanguageSettingChangeEvent.Add(
        *this, &GoldInapp::ShowBalances);
    if (btnGold) {
        // OnDisable leaves the click handlers connected, so without this removal each new enabling
        // would add another and one tap would open the shop twice.
        btnGold->onClick.Remove(*this);
        btnGold->onClick.Add(*this, &GoldInapp::ClickGold);
    }
    if (btnCrystal) {
        btnCrystal->onClick.Remove(*this);
        btnCrystal->onClick.Add(*this, &GoldInapp::ClickCrystal);
    }
    if (inGame && anim) {
        anim->SetEnabled(true);
    }
    // Clears badges left from an earlier enabling, since ActiveSpriteSale sets them only during a
    // doubling sale.
    ShowSaleBadges(false, false);
    if (btnGold) {
        ActiveSpriteSale();
    }
}

void GoldInapp::OnDisable() {
    if (auto* manager = Localization::LocalizationManager::Existing()) {
        manager->OnLanguageSettingChangeEvent.Remove(*this);
    }
}

// The shift is relative, so it must run just once: a bar at y = -22 goes to -82, and a second run
// would lower it further.
void GoldInapp::OnFirstFrame() {
    if (!ItemManager::isIphoneX) {
        return;
    }
    const Vector2 before = Object().LocalPosition();
    const Vector2 after = before - Vector2{0, NOTCH_DROP_UNITS};
    Object().SetLocalPosition(after);
    Log::Info("Top bar moved from ({}, {}) to ({}, {})", before.x, before.y, after.x, after.y);
}

// `move` is true while the bar is down, so each slide starts once per change instead of on every
// frame. StartGame and WaitWin trigger neither slide: a bar that is down stays down through
// StartGame and leaves only at Playing, and one that is up stays up through WaitWin.
void GoldInapp::OnFrame() {
    if (!inGame || GameManager::levelScene == 0 || GameContext::Instance().isTutorial) {
        return;
    }
    using State = GameManager::State;
    const State state = GameManager::state;
    const bool underWay =
        state == State::Playing || state == State::StartGame || state == State::WaitWin;
    if (!move && !underWay) {
        SlideOut();
    } else if (move && state == State::Playing) {
        SlideBack();
    }
}

void GoldInapp::SlideOut() {
    // Set even without an animator, because it also guards the switching of the readouts and the
    // quest panel.
    move = true;
    ShowQuestPanel(false);
    ShowReadouts(false);
    if (anim) {
        anim->Play(ItemManager::isIphoneX ? strAnimDownIphoneX : strAnimDown);
    }
}

void GoldInapp::SlideBack() {
    move = false;
    ShowReadouts(true);
    // The panel was hidden unconditionally but returns only with quests available and from level 4
    // on.
    if (ItemManager::isQuestAvaiable && Progress::LEVEL.Get() > LAST_LEVEL_WITHOUT_QUEST) {
        ShowQuestPanel(true);
    }
    if (anim) {
        anim->Play(ItemManager::isIphoneX ? strAnimUpIphoneX : strAnimUp);
    }
}
