/*
 * Takes the player from choosing a loadout to loading the battle. The first frame wires the
 * buttons, takes the last loadout again, and works out the opening difficulty and the state of the
 * weekly quest. Start then branches into campaign or endless, each with its own conditions, and
 * both leave through `LeaveThen`, which keeps the choices and records them just before the next
 * scene is loaded. The level and difficulty are shared through `GameManager`, the start ship
 * through `ItemManager`.
 */
#include "home/boosters/ui_custom_item.h"

#include <algorithm>

#include "battle/flow/end_game_gold_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/dialog_item_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/time/time_from_to_google.h"
#include "core/utilities/text_extensions.h"
#include "home/boosters/ship_recommender.h"
#include "home/boosters/ui_choose_spaceship.h"
#include "home/map/campaign_gates.h"
#include "home/map/level_item.h"
#include "kit/buttons.h"
#include "kit/panels.h"
#include "kit/ship_portrait.h"
#include "kit/theme.h"
#include "shop/ads/ads_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr StoredInt LAST_START_SHIP{"RecordItemStartShip"};
constexpr StoredFamily<StoredFlag> ITEM_USED{"IsUsed"};
// Must stay in the order of `RecommentItem`, since `NoteUsed` turns an item straight into an index
// here and in `animatorItem`.
constexpr std::array<std::string_view, 6> ITEM_NAMES{"ItemBullet", "ItemSuper",  "ItemHeath",
                                                     "ItemBomb",   "ItemShield", "ItemSpaceShip"};

/// Endless runs, weekly quests and recommendations wait until this level has been passed.
constexpr int LAST_BEGINNER_LEVEL = 3;
constexpr int CHEAPEST_START_SHIP = 500;
constexpr float SUBSCRIPTION_BONUS = 0.2f;

constexpr std::string_view MODE_NAMES[] = {"btn_medium", "btn_hard", "title_crazy_mode"};

bool IsBeginner() {
    return Progress::LEVEL.Get() <= LAST_BEGINNER_LEVEL;
}

// Runs as the battle is set off, and is what `AutoRecommentItem` reads next time. A start ship of
// 0 is stored as well, so a battle flown without one replaces the older choice.
void RecordItemInGame() {
    BoosterRack::RecordPicks();
    LAST_START_SHIP.Set(ItemManager::startShip);
}

std::string CountdownText(TimeSpan left) {
    const std::string clock = ZelExtensionMethods::ToClock(left);
    return left.Days() >= 1 ? fmt::format("{} Days  {}", left.Days(), clock) : clock;
}

}  // namespace

void UICustomItem::Show(bool isEndless) {
    endless = isEndless;
    botContentCampaign->SetActive(!endless);
    txtLevelCampaign->Object().SetActive(!endless);
    botContentEndless->SetActive(endless);
    BasePopup::Show();
}

void UICustomItem::OnFirstFrame() {
    ItemManager::shipRecommend = 0;
    WireButtons();
    rack->UpdateValueItem();
    // Cleared without a return to stock, and before `AutoRecommentItem`. Clearing it afterwards
    // would lose the ship which that call has just taken from stock.
    ItemManager::startShip = 0;
    ChangeImageSpaceship(0, false);
    AutoRecommentItem();
    CheckRecommentItem();

    txtLevelCampaign->SetText(Tr("title_level_with_value", GameManager::levelScene));
    coutStar = LevelItem::CampaignStars();
    // Opens on the first difficulty not yet cleared: no stars gives 0 and one star gives 1. With
    // all three stars the cap keeps it at 2, the last entry of `MODE_NAMES`.
    index = std::min(LevelItem::StarsOf(GameManager::levelScene), CampaignGates::HARDEST);
    UpdateUI();
    arrowQuest->SetActive(!IsBeginner());
    // For a beginner `isCountTime` stays false, so `OnFrame` returns at once and the quest box is
    // left hidden.
    if (!IsBeginner()) {
        ItemManager::UpdateTimeWeekyQuest();
        UpdateTime();
    }
}

void UICustomItem::WireButtons() {
    btnClose->onClick.Add(*this, [this] { ClickClose(); });
    btnStart->onClick.Add(*this, &UICustomItem::ClickStart);
    btnSpaceship->onClick.Add(*this, &UICustomItem::ClickSpaceShip);
    btnBack->onClick.Add(*this, [this] { ChangeMode(-1); });
    btnNext->onClick.Add(*this, [this] { ChangeMode(1); });
    rack->onTapped.Add(*this, &UICustomItem::NoteUsed);
    rack->onShortOfGold.Add(*this, [](RecommentItem item) {
        DialogConfirm::Instance().Show("Not Enough Gold!\n Watch Video For Item", [item] {
            AdsManager::Instance().ShowRewarded(AdsManager::POWER_UP + static_cast<int>(item));
        });
    });
}

// Undoes the offset added when the video was asked for, so 5 becomes item 3, the bomb. Numbers
// outside the booster range are ignored. The video was the price, which is why the booster is
// granted without taking one from stock.
void UICustomItem::WatchSuccess(int num) {
    if (num >= AdsManager::POWER_UP && num <= AdsManager::SHIELD) {
        rack->Grant(static_cast<RecommentItem>(num - AdsManager::POWER_UP));
    }
}

void UICustomItem::ChangeImageSpaceship(int shipIndex, bool isChoose) {
    // The index is one below the ship number, so 4 shows the hull of ship 5. Without a choice the
    // index is not used.
    imgSpaceship->sprite = isChoose ? ShipArt::Hull(shipIndex + 1) : Sprite("items/start_ship");
    Kit::FaceOf(*btnSpaceship).sprite =
        Kit::SpriteOf(isChoose ? Surface::SelectedCard : Surface::Card);
}

void UICustomItem::AutoRecommentItem() {
    rack->ReuseLastPicks();
    const int last = LAST_START_SHIP.Get();
    // With ten ships the values 1 to 9 stand for ships 2 to 10. A 0 means that the last battle was
    // flown without a start ship.
    if (last < 1 || last >= Hangar::SHIP_COUNT) {
        return;
    }
    const int ship = last + 1;
    // Ship 10 is free to pick at the top VIP level, but is only taken again from stock.
    const bool free = ship != Hangar::SHIP_COUNT && UIChooseSpaceship::IsFreeByVip(ship);
    if (Stock::START_SHIPS[ship].Get() > 0 || free) {
        Stock::START_SHIPS[ship].Add(-1);
        ItemManager::startShip = last;
        ChangeImageSpaceship(last, true);
    }
}

// Draws attention to at most one item, and only on the level that was last lost. It takes the
// first in list order that has not been marked as used and whose price the player's gold covers.
// Marking it as it is shown makes a later visit move on: once the bullet has been shown, the super
// is considered next.
void UICustomItem::CheckRecommentItem() {
    if (IsBeginner() || GameManager::levelScene != GAMESTATE::lastLoseLevel) {
        return;
    }
    for (int i = 0; i < std::ssize(ITEM_NAMES); ++i) {
        // The start ship has no single price, so the lowest one in the ship picker stands for it.
        const int price = i < BoosterRack::COUNT
                              ? BoosterRack::PriceOf(static_cast<RecommentItem>(i))
                              : CHEAPEST_START_SHIP;
        if (!ITEM_USED[ITEM_NAMES[i]].Get() && GoldInapp::Instance().CheckGold(price)) {
            animatorItem[i]->SetActive(true);
            ITEM_USED[ITEM_NAMES[i]].Set();
            return;
        }
    }
}

void UICustomItem::NoteUsed(RecommentItem item) {
    animatorItem[static_cast<int>(item)]->SetActive(false);
    ITEM_USED[ITEM_NAMES[static_cast<int>(item)]].Set();
}

void UICustomItem::ClickSpaceShip() {
    // Opening the picker already counts as use, even if no ship is chosen there.
    NoteUsed(RecommentItem::ItemSpaceShip);
    PlayClick();
    UIChooseSpaceship::Instance().Show();
}

void UICustomItem::ChangeMode(int step) {
    PlayClick();
    index = std::clamp(index + step, 0, CampaignGates::HARDEST);
    UpdateUI();
}

// Redraws everything that depends on `index`, and also passes the difficulty on to `GameManager`,
// so it has to run after each change of `index`.
void UICustomItem::UpdateUI() {
    using Gold = EndGameGoldManager;
    const int level = GameManager::levelScene;
    btnBack->Object().SetActive(index > 0);
    btnNext->Object().SetActive(index < CampaignGates::HARDEST);
    txtMode->SetText(Tr(MODE_NAMES[index]));
    txtMode->color = Theme::DIFFICULTY[Theme::CAMPAIGN_DIFFICULTY + index];
    GameManager::difficultLevelCampaign = index;

    // Stars count the difficulties already cleared. With one star, index 0 pays the replay ratio
    // while index 1 still pays for a first clear.
    const int ratio =
        LevelItem::StarsOf(level) > index ? Gold::REPLAY_RATIO : Gold::FIRST_CLEAR_RATIO;
    const int gold = Gold::TotalCampainGoldReward(level, index, ratio, ItemManager::vip);
    // The fraction is dropped: 1234 gold gives a bonus of 246. It is shown beside the award and
    // not added to it.
    const auto bonus = static_cast<int>(static_cast<float>(gold) * SUBSCRIPTION_BONUS);
    txtGoldAward->SetText(Grouped(gold));
    txtGoldAwardBonus->SetText(Subscriptions::GOLDEN.active.Get() ? "+" + Grouped(bonus) : "");

    const int needed = CampaignGates::StarsNeeded(level, index);
    // Compares the stars of the whole campaign, not those of this level. This only shows the
    // requirement; `PlayCampaign` puts the same star total to `CampaignGates::Admit`.
    starRequire->SetActive(coutStar < needed);
    txtRequire->SetText(std::to_string(needed));
}

void UICustomItem::UpdateTime() {
    const DateTime now = TimeFromToGoogle::Instance().Now();
    // With no stored time the wait equals `now`, which is not later than `now`, so the quest shows
    // as available straight away.
    timeWaittingQuest = WeeklyQuestTimes::WAIT.GetOr(now);
    isCountTime = timeWaittingQuest > now;
    questDisable->SetActive(isCountTime);
    questEnable->SetActive(!isCountTime);
}

void UICustomItem::OnFrame() {
    if (!isCountTime) {
        return;
    }
    const DateTime now = TimeFromToGoogle::Instance().Now();
    if (timeWaittingQuest > now) {
        txtTimeNextQuest->SetText(CountdownText(timeWaittingQuest - now));
        return;
    }
    // Ends the countdown for good, so the switch below and the stored cooldown happen once and not
    // on every later frame.
    isCountTime = false;
    questDisable->SetActive(false);
    questEnable->SetActive(true);
    const auto& cooldowns = ItemManager::timeCooldownQuest;
    // Quest numbers start at 1 and the list at 0. The clamp keeps the lookup inside the list:
    // quest 0 is treated as 1 and reads the first entry.
    const int quest = std::clamp<int>(ItemManager::GetCurrentWeekyQuest(), 1, cooldowns.size());
    WeeklyQuestTimes::COOLDOWN_END.Set(now + TimeSpan::FromSeconds(cooldowns[quest - 1]));
}

void UICustomItem::ClickStart() {
    PlayClick();
    // Asks for the state in the hierarchy because the quest box around it may be off. For a
    // beginner it is, so the quest counts as unavailable whatever `questEnable` itself says.
    ItemManager::isQuestAvaiable = questEnable->IsActiveInHierarchy();
    if (endless) {
        PlayEndless();
    } else if (ShipRecommender::GetRecommendShipOnStart(
                   GameManager::levelScene, index, ItemManager::startShip) == ShipType::NoThing) {
        PlayCampaign();
    }
}

void UICustomItem::PlayCampaign() {
    const int level = GameManager::levelScene;
    // A refusal returns before `LeaveThen`, so nothing is recorded and the choices stay as they
    // are.
    if (!CampaignGates::Admit(level, index, coutStar)) {
        return;
    }
    DialogItemManager::check = true;
    LeaveThen([level] {
        GAMESTATE::recordlevelPlay = level;
        GAMESTATE::scrollLevelFirstTime = false;
        RecordItemInGame();
        AnalysticManager::PlayCampaignType(level, GameManager::difficultLevelCampaign);
        WaitScene::Instance().LoadScene("Loading");
    });
}

void UICustomItem::PlayEndless() {
    if (IsBeginner()) {
        // Shown instead of starting, so a beginner's choices are neither recorded nor spent.
        DialogConfirm::Instance().Show(Tr("msg_pass3_level"));
    } else if (EndlessSave::LIVES.Get() >= 1 && EndlessSave::RESUMABLE.Get()) {
        // Either answer starts a run: the first action resumes the saved one, the second begins
        // afresh. The question needs both a life left and a run marked as resumable.
        DialogConfirm::Instance().Show(Tr("msg_you_want_continue"),
                                       BoundTo(*this, [this] { StartEndlessRun(true); }),
                                       BoundTo(*this, [this] { StartEndlessRun(false); }));
    } else {
        StartEndlessRun(false);
    }
}

void UICustomItem::StartEndlessRun(bool resume) {
    // The hidden difficulty picker has set this from whichever level was looked at last.
    GameManager::difficultLevelCampaign = 0;
    GameManager::PrepareEndlessRun(resume);
    LeaveThen([] {
        RecordItemInGame();
        WaitScene::Instance().LoadScene("LoadingEndLess");
    });
}
