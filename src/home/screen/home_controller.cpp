/*
 * Runs the home screen from arrival to departure. The first frame resets shared state, wires the
 * buttons and shows locks and flagship, then either follows a quest's redirect to a popup or goes
 * on to the sale offer, the quests and the day count. After that it mostly waits for clicks, which
 * open a popup over the screen or load another scene through `LeaveFor`. Much of the state is
 * static in `ItemManager`, `GAMESTATE` and `DailyQuestManager`, so it outlives the scene; `isHome`
 * is true from arrival until a departure or the destruction of this object.
 */
#include "home/screen/home_controller.h"

#include <utility>

#include "community/chat/chat_handler.h"
#include "community/chat/chat_panel_manager.h"
#include "community/clans/clan_home_manager.h"
#include "core/debug/trel_debug.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/popups/popup_manager.h"
#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/standing.h"
#include "core/scenes/wait_scene.h"
#include "core/screens/words.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/time/time_from_to_google.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "home/screen/login_calendar.h"
#include "home/settings/ui_service.h"
#include "home/settings/ui_setting.h"
#include "kit/buttons.h"
#include "kit/ship_portrait.h"
#include "pvp/lobby/ui_multiplayer.h"
#include "pvp/protocol/pvp_skein_event_handler.h"
#include "rewards/gifts/ui_daily_gift_new.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/spin/spin_controller.h"
#include "shop/ads/ads_manager.h"
#include "shop/offers/data_best_sale.h"
#include "shop/offers/ui_best_sale.h"
#include "shop/wallet/gold_inapp.h"
#include "social/flags/flag_manager.h"

namespace {

constexpr float BEST_SALE_DELAY_SECONDS = 2;
/// The one kind of best sale that names its own pack.
constexpr int OWN_PACK_SALE = 6;
/// Everyone owns these, so they are no sign of progress.
constexpr int STARTER_SHIPS = 3;
constexpr int CLAN_LEVEL = 20;

// Puts the shared statics and both connections into their menu state. It runs before the redirect
// check, so a visit that goes straight to a popup gets the same reset.
void BeginVisit() {
    PvPSkeinEventHandler::Instance().Disconnect();
    ChatHandler::Instance().Disconnected();
    FlagManager::Instance().LoadData(Identity::COUNTRY_LOOKUP_URL.Get());
    GAMESTATE::isPushNotification = false;
    ItemManager::levelSpecial = 0;
    ItemManager::isSpecialMode = false;
    ItemManager::typeAds = ItemManager::TypeAds::ADMOB;
    WaitScene::Instance().HideLoading();
    ItemManager::isHome = true;
    ItemManager::isPassCampaign = false;
    SoundManager::Instance().PlayMusic(Random::Int(0, 2) == 1 ? GAMESTATE::MUSIC_MENU2
                                                              : GAMESTATE::MUSIC_MENU1);
}

// Follows at most one redirect a visit, in the order spin, invite, chest. `std::exchange` reads
// and clears a flag in one step, so the same request does not open its popup again on the next
// visit. With both spin and invite set, the spin opens and the invite stays set.
bool FollowQuestRedirect() {
    if (std::exchange(DailyQuestManager::isGoSpin, false)) {
        SpinController::Instance().Show();
    } else if (std::exchange(DailyQuestManager::isGoInvite, false)) {
        UIService::Instance().Show();
    } else if (DailyQuestManager::isGoChest) {
        // The popup clears this one, once it has opened on its chests.
        SpinController::Instance().Show();
    } else {
        return false;
    }
    return true;
}

void RenewDailyQuests() {
    DailyQuestManager::ActiveDailyQuest();
    DailyQuestManager::SavePrefCurrent();
}

}  // namespace

void HomeController::OnFirstFrame() {
    BeginVisit();
    WireButtons();
    ShowLocks();
    ShowFlagship();
    CheckShowAvatar(true);
    // A redirected visit ends here: no sale offer, no count in `countGoHome`, and no day counted.
    // The stored day is untouched, so a later visit can still count it.
    if (FollowQuestRedirect()) {
        return;
    }
    Start(WaitCheckBestSale());
    ++ItemManager::countGoHome;
    RenewDailyQuests();

    const bool isNewDay = LoginCalendar::CountVisit(TimeFromToGoogle::Instance().Now());
    // Read after `CountVisit`, which may just have moved the cycle on, for example from 28 back to
    // 1.
    dayReturn = LoginDays::CYCLE_DAY.Get();
    // `CountVisit` has cleared the stored daily-quest flag by now, so the quests are activated a
    // second time with the flag down.
    if (isNewDay) {
        RenewDailyQuests();
        // The gift keeps no mark of having been collected, so this is its only opening.
        UIDailyGiftNew::Instance().Show(dayReturn, false);
    }
}

// Readiness is asked for on each frame, so the gift button follows the rewarded ad as it becomes
// ready or is used up.
void HomeController::OnFrame() {
    btnGift->interactable = AdsManager::Instance().RewardIsReady();
}

void HomeController::OnDestroy() {
    ItemManager::isHome = false;
}

// The layout must have filled the button fields before the first frame; only `btnMultiplayer` may
// be null. The clan and leaderboard buttons get their handlers in the layout instead.
void HomeController::WireButtons() {
    btnSingleplayer->onClick.Add(*this, &HomeController::ClickSingleplayer);
    if (btnMultiplayer) {
        btnMultiplayer->onClick.Add(*this, &HomeController::ClickMultiplayer);
    }
    btnUpgrade->onClick.Add(*this, &HomeController::ClickUpgrade);
    btnSpin->onClick.Add(*this, &HomeController::ClickSpin);
    btnSetting->onClick.Add(*this, &HomeController::ClickSetting);
    btnGift->onClick.Add(*this, &HomeController::ClickGift);
}

namespace {

// The best ship is the one with the highest number, since the loop climbs and each owned ship
// replaces the last. Owning 4 and 6 but not 5 gives 6; owning nothing beyond the starters gives 1.
int BestShipOwned() {
    int best = 1;
    for (int ship = STARTER_SHIPS + 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        best = Hangar::Owned(ship).Get() ? ship : best;
    }
    return best;
}

}  // namespace

// Picks ship and skin just as `ShowFlagship` does, so the sprite that `HomeSprites` lists is the
// one the screen will need. Keep the two in step.
Sprite HomeController::FlagshipPortrait() {
    const int best = BestShipOwned();
    return ShipArt::Portrait(best, Hangar::SKIN_WORN[best].Get());
}

void HomeController::ShowFlagship() {
    const int best = BestShipOwned();
    flagship->Show(best, Hangar::SKIN_WORN[best].Get());
}

// Runs beside the rest of the screen and reads the sale flags only after the delay, so sale data
// that arrives within those two seconds still counts. Without a sale it ends there.
Sequence HomeController::WaitCheckBestSale() {
    co_await Seconds(BEST_SALE_DELAY_SECONDS);
    if (!GAMESTATE::isBestSale) {
        co_return;
    }
    // Any other kind of sale leaves `packBestSaling` as it was.
    if (GAMESTATE::dataBestSale && GAMESTATE::dataBestSale->type == OWN_PACK_SALE) {
        ItemManager::packBestSaling = OWN_PACK_SALE;
    }
    if (!ItemManager::isBestSaleShowed) {
        UIBestSale::Instance().Show(ItemManager::packBestSaling);
    }
    // Reached even when the popup has been shown before, so the wallet's sale sprite does not
    // depend on it.
    GoldInapp::Instance().ActiveSpriteSale();
}

// The argument is the reverse of the backdrop's state: true hides `backObj`, false shows it.
void HomeController::CheckShowAvatar(bool isShow) {
    if (backObj) {
        backObj->SetActive(!isShow);
    }
}

// `isHome` goes down before the load is requested, so code that asks during the change of scene no
// longer takes this for the home screen. `OnDestroy` covers departures that don't pass through
// here.
void HomeController::LeaveFor(std::string_view scene) {
    ItemManager::isHome = false;
    PlayClick();
    WaitScene::Instance().LoadScene(scene);
}

void HomeController::ClickSingleplayer() {
    ChatHandler::Instance().Disconnected();
    LeaveFor("ChoseLevel");
}

void HomeController::ClickMultiplayer() {
    LeaveFor("EndLessChose");
}

void HomeController::ClickUpgrade() {
    LeaveFor("Upgrade");
}

void HomeController::ClickSpin() {
    CheckShowAvatar(false);
    PlayClick();
    SpinController::Instance().Show();
    ZembraAPI::PopupManager::Instance().menuTransparentPanel->SetActive(true);
}

void HomeController::ClickSetting() {
    PlayClick();
    UISetting::Instance().Show();
}

void HomeController::ClickGift() {
    AdsManager::Instance().ShowRewarded(AdsManager::FREE_CRYSTALS);
}

void HomeController::ShowLocks() {
    const int level = Progress::LEVEL.GetOr(1);
    if (btnMultiplayer) {
        // Every kind of match waits for the first campaign levels; the tag names the level that
        // clearing the last of them brings, as the clans' names the level they open at.
        const int gate = UIMultiplayer::ONE_AGAINST_ONE_LEVEL;
        Kit::SetLockedUntil(*btnMultiplayer, level <= gate, Tone::Dark,
                            Words("title_level_with_value", gate + 1));
    }
    // While clans are switched off the button gets no lock, and `ClickClan` answers with the
    // coming-soon message. Otherwise level 19 is locked and 20 is open, the same test that
    // `ClickClan` makes; change both together.
    if (btnClan && GAMESTATE::isClan) {
        Kit::SetLockedUntil(*btnClan, level < CLAN_LEVEL, Tone::Dark,
                            Words("title_level_with_value", CLAN_LEVEL));
    }
}

void HomeController::ClickClan() {
    PlayClick();
    if (!GAMESTATE::isClan) {
        DialogConfirm::Instance().Show(Tr("msg_coming_soon"));
    } else if (Progress::LEVEL.GetOr(1) < CLAN_LEVEL) {
        DialogConfirm::Instance().Show(Tr("msg_pass_x_lv_campaign_first", CLAN_LEVEL));
    } else {
        ClanHomeManager::Open();
    }
}

void HomeController::ClickLeaderboard() {
    PlayClick();
    LeaveFor("LeaderBoard");
}

void ButtonHomeController::StartGame() {
    WaitScene::Instance().LoadScene("ChoseLevel");
}

void HomeController::ClickChat() {
    // A scene without a chat panel yields null here, and the click then does nothing.
    if (const Ref<ChatPanelManager> chat = ChatPanelManager::Instance()) {
        chat->OnClickShow();
    }
}
