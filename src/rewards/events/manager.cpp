/*
 * Runs the event screen: it picks the level frame or the gift frame by the event's phase and
 * switches between four panels. Level, coins, rank and leaderboard live in stored progress and
 * GAMESTATE; the screen copies them into its widgets when it is enabled and when it returns to the
 * main panel. While the screen is there, coin changes pass through reload(), which also updates
 * the exchange's items. Bought coins arrive through a callback that may outlive the screen.
 */
#include "rewards/events/manager.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/popups/popup_manager.h"
#include "core/profile/activity.h"
#include "core/profile/progress.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/time/time_from_to_google.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/awards/award.h"
#include "rewards/events/event_levels.h"
#include "rewards/events/exchange_award.h"
#include "rewards/events/time_event.h"
#include "rewards/events/top_event.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/shortage.h"
#include "shop/purchases/in_app_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

// By rank, from the first.
constexpr std::array goldReward{100'000, 50'000, 30'000, 20'000, 15'000, 10'000, 9000,
                                8000,    7000,   6000,   5000,   5000,   4000,   4000,
                                3000,    3000,   2000,   2000,   1000,   1000};
// Keep it as long as goldReward: IsGiftDue() checks the rank against that table alone, and both
// are read at rank - 1.
constexpr std::array crystalReward{100, 50, 30, 20, 15, 10, 9, 8, 7, 6,
                                   5,   5,  4,  4,  3,  3,  2, 2, 1, 1};

// Values of `GAMESTATE::CheckClamGive`.
constexpr int GIFT_DUE = 1;
constexpr int GIFT_TAKEN = 2;

/// The store's request has a place for coins, which event packs do not read.
constexpr int REQUEST_COINS = 100;

StoredInt Coins() {
    return EventProgress::COINS[GAMESTATE::nameEvent];
}

// A player without a stored level for this event is at level 1. The value is not clamped here;
// MainEnable() does that before it reads the level tables.
int NextLevel() {
    return EventProgress::LEVEL[GAMESTATE::nameEvent].GetOr(1);
}

// Also guards the table lookups at rank - 1: ranks 1 to 20 pass, while 0 and 21 get no gift.
bool IsGiftDue() {
    return GAMESTATE::CheckClamGive == GIFT_DUE && GAMESTATE::rank >= 1 &&
           GAMESTATE::rank <= std::ssize(goldReward);
}

}  // namespace

void Manager::OnEnable() {
    Log::Info("Event status {}, gift state {}", static_cast<int>(TimeEvent::status),
              GAMESTATE::CheckClamGive);
    // The phase is read once here, so the choice of frame holds until the screen is enabled again.
    const bool isOver = TimeEvent::status == TimeEvent::Status::GiftPhase;
    Levelframe->SetActive(!isOver);
    GiveGift->SetActive(isOver);
    ShowGift();
    MainEnable();
}

void Manager::OnFirstFrame() {
    CheckAvaiableQuest();
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU2);
}

void Manager::CheckAvaiableQuest() {
    const DateTime now = TimeFromToGoogle::Instance().Now();
    // Without a stored wait the default is now, which passes the test, so the quest counts as
    // available.
    ItemManager::isQuestAvaiable = WeeklyQuestTimes::WAIT.GetOr(now) <= now;
}

void Manager::MainEnable() {
    reload(Coins().Get());
    // Keeps both table lookups in range. Level 5 fills a quarter of the bar and shows 5/20, 300
    // coins for the win and 2 per wave.
    CurrentLevel = std::clamp(NextLevel(), 1, EventLevels::COUNT);
    levelframe->fillAmount = static_cast<float>(CurrentLevel) / EventLevels::COUNT;
    ProcessGame->SetText(fmt::format("{}/{}", CurrentLevel, EventLevels::COUNT));
    RewardLevel->SetText(Grouped(EventLevels::WIN_BONUS[CurrentLevel - 1]));
    RewardWave->SetText(Grouped(EventLevels::COINS_PER_WAVE[CurrentLevel - 1]));
    ShowRows(topeventMain);
    ShowPanel(GameStatus::Main);
}

void Manager::ShowPanel(GameStatus panel) {
    gamestatus = panel;
    Main->SetActive(panel == GameStatus::Main);
    fxEvent->SetActive(panel == GameStatus::Main);
    Leadboard->SetActive(panel == GameStatus::LeaderBoard);
    Exchange->SetActive(panel == GameStatus::Exchange);
    Iap->SetActive(panel == GameStatus::Iap);
}

// A row shows only if the leaderboard has an entry at its index: with two entries, rows 0 and 1
// show and row 2 hides.
void Manager::ShowRows(const std::vector<Ref<TopEvent>>& rows) {
    for (const Ref<TopEvent>& row : rows) {
        row->Object().SetActive(row->top < std::ssize(GAMESTATE::EV));
    }
    for (const Ref<SceneObject>& note : emptyNotes) {
        note->SetActive(GAMESTATE::EV.empty());
    }
}

void Manager::ShowGift() {
    const bool isDue = IsGiftDue();
    GiftCoin->Object().Parent()->SetActive(isDue);
    GifCrystal->Object().Parent()->SetActive(isDue);
    btnClaimGift->Object().SetActive(isDue);
    if (!isDue) {
        Title->SetText(Tr(GAMESTATE::CheckClamGive == GIFT_TAKEN ? "ev_givegift" : "ev_goodluck"));
        return;
    }
    Title->SetText(Tr("title_reward"));
    // Rank 3 reads element 2 of both tables: 30,000 gold and 30 crystals.
    GiftCoin->SetText(Grouped(goldReward[GAMESTATE::rank - 1]));
    GifCrystal->SetText(Grouped(crystalReward[GAMESTATE::rank - 1]));
}

void Manager::ClamGiveEvent() {
    PlayClick();
    if (!IsGiftDue()) {
        return;
    }
    // Set before paying, so a second press fails IsGiftDue() and pays nothing. ShowGift() then
    // hides the claim button.
    GAMESTATE::CheckClamGive = GIFT_TAKEN;
    GoldInapp::Instance().UpdateGold(goldReward[GAMESTATE::rank - 1], CollectGold::Event);
    GoldInapp::Instance().UpdateCrystal(crystalReward[GAMESTATE::rank - 1], CollectCrystal::Event);
    ShowGift();
}

// The claim button calls this as well as ClamGiveEvent(). It pays nothing itself: it stores the
// mark and clears the held award.
void Manager::ButtonGiveGift() {
    EventMarks::GIFT_TAKEN.Set();
    GAMESTATE::awardevent = {};
}

void Manager::StartEventGame() {
    AnalysticManager::PlayEvent(CurrentLevel);
    PlayClick();
    GameManager::levelScene = NextLevel();
    WaitScene::Instance().LoadScene("LoadingEvent");
}

void Manager::ButtonLeaderBoard() {
    PlayClick();
    LeaderBoardEnable();
    ShowPanel(GameStatus::LeaderBoard);
}

void Manager::LeaderBoardEnable() {
    ShowRows(topeventleader);
}

void Manager::ButtonExchange() {
    PlayClick();
    ExchangeEnable();
    ShowPanel(GameStatus::Exchange);
}

void Manager::ExchangeEnable() {
    reload(Coins().Get());
}

void Manager::OnpenIap() {
    PlayClick();
    for (std::size_t i = 0; i < skuPack.size(); ++i) {
        // Without a price from the store the label keeps its text, which at first is the list
        // price from the layout.
        if (const auto price = InAppManager::Instance().GetPrice(skuPack[i].sku)) {
            pricepack[i]->SetText(*price);
        }
    }
    ShowPanel(GameStatus::Iap);
}

void Manager::Back() {
    PlayClick();
    // Or a message would stay open over whatever comes next.
    if (ZembraAPI::PopupManager::Instance().SequenceHidePopup()) {
        return;
    }
    if (gamestatus == GameStatus::Main) {
        WaitScene::Instance().LoadScene("Home");
        return;
    }
    // Does more than switch panels: it reads coins and level again, so the main panel shows what
    // changed meanwhile.
    MainEnable();
}

// Only displays the count; the caller must have stored it already.
void Manager::reload(int coins) {
    framecoin->SetText(Grouped(coins));
    for (const Ref<ExchangeAward>& item : exchange) {
        item->currentAcoin = coins;
        item->review();
    }
}

void Manager::inappp(int acoin) {
    PlayClick();
    // The coin count identifies the pack, so no two packs may share one. An unknown count buys
    // nothing.
    const auto pack = std::ranges::find(skuPack, acoin, &CoinPack::coins);
    if (pack == skuPack.end()) {
        return;
    }
    // The answer may come after the screen has been left.
    const auto deliver = [screen = Ref<Manager>(this), acoin](const PurchaseCallBack& result) {
        if (!result.success) {
            ShowPaymentFailed();
        } else if (screen) {
            screen->UpdateEventCoin(acoin);
        } else {
            // With no widgets left to refresh, storing is enough: MainEnable() reads the count
            // when the screen next opens.
            Coins().Add(acoin);
        }
    };
    InAppManager::Instance().PurchaseProduct(pack->sku, REQUEST_COINS, IapStatus::Event, deliver);
}

void Manager::UpdateEventCoin(int acoin) {
    reload(Coins().Add(acoin));
}
