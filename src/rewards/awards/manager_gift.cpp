/*
 * Runs once, on the screen's first frame: it reads what HandleAward left in its static fields,
 * shows it, and then grants it. Goods are drawn into the three slots from ID_Set1 and granted
 * together by HandleSet1Final, while GiveCard and GiveSkin each show and grant their own entry.
 * HandleAward must therefore have handled the award before this screen opens.
 */
#include "rewards/awards/manager_gift.h"

#include "core/localization/tr.h"
#include "core/profile/hangar.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"
#include "kit/ship_portrait.h"
#include "rewards/awards/handle_award.h"
#include "rewards/panel/reward.h"

namespace {

struct CardGift {
    const char* picture;
    const char* name;
    StoredInt key;
    int level;
};

// Awards name entries by their place, so new ones go at the end.
constexpr CardGift SECOND_SET[] = {
    {"cards/damage", "title_damage_bronze", Cards::DAMAGE, 1},
    {"cards/damage", "title_damage_silve", Cards::DAMAGE, 2},
    {"cards/power", "title_power_up_bronze", Cards::POWER, 1},
    {"cards/power", "title_power_up_silver", Cards::POWER, 2},
    {"cards/super_time", "title_super_time_bronze", Cards::SUPER_TIME, 1},
    {"cards/super_time", "title_super_time_silver", Cards::SUPER_TIME, 2},
    {"cards/shield_time", "title_sheildTime_bronze", Cards::SHIELD_TIME, 1},
    {"cards/shield_time", "title_sheildTime_silver", Cards::SHIELD_TIME, 2},
};

struct SkinGift {
    int ship;
    int skin;
};

constexpr SkinGift THIRD_SET[] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}};

// Switches on the picture's parent last, so the slot appears with its picture and words already
// set.
void Fill(const ManagerGift::Slot& slot, Sprite picture, std::string_view words) {
    slot.picture->sprite = std::move(picture);
    slot.words->SetText(words);
    slot.picture->Object().Parent()->SetActive(true);
}

// KindOf has nothing for a ship, so the id is turned into a ship number counted from 1:
// FIRST_SHIP_ID itself gives ship 1.
Sprite PictureOfGoods(int id) {
    const auto kind = HandleAward::KindOf(id);
    return kind ? PictureOf(*kind) : ShipArt::Portrait(id - Set1::FIRST_SHIP_ID + 1);
}

}  // namespace

void ManagerGift::OnFirstFrame() {
    const std::vector<Infor1>& listed = HandleAward::ID_Set1;
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU1);
    Tit->SetText(HandleAward::Tit);
    Log::Info("count1:{} count2:{} count3:{}", listed.size(), HandleAward::ID_Set2,
              HandleAward::ID_Set3);
    // Stops at the shorter of the two lists, so slots without goods are not filled.
    for (std::size_t i = 0; i < goods.size() && i < listed.size(); ++i) {
        Fill(goods[i], PictureOfGoods(listed[i].id), fmt::to_string(listed[i].data));
    }
    GiveCard(HandleAward::ID_Set2);
    GiveSkin(HandleAward::ID_Set3);
    HandleAward::HandleSet1Final();
    GAMESTATE::IsGift = 0;
}

// Entries count from 1 and 0 means no card. Entry 3 reads SECOND_SET[2], the power card of level
// 1, with the frame "cards/level1".
void ManagerGift::GiveCard(int entry) {
    if (entry < 1 || entry > std::ssize(SECOND_SET)) {
        return;
    }
    const CardGift& gift = SECOND_SET[entry - 1];
    Fill(card, gift.picture, Tr(gift.name));
    khung->sprite = fmt::format("cards/level{}", gift.level);
    gift.key.RaiseTo(gift.level);
}

void ManagerGift::GiveSkin(int entry) {
    if (entry < 1 || entry > std::ssize(THIRD_SET)) {
        return;
    }
    // Entry 5 reads THIRD_SET[4], which is skin 2 of ship 2.
    const SkinGift& gift = THIRD_SET[entry - 1];
    Fill(skin, ShipArt::Portrait(gift.ship, gift.skin), Tr("title_event_skin"));
    Hangar::SKIN_OWNED[gift.ship][gift.skin].Set();
}
