#include "pvp/ranks/pvp_player_profile.h"

#include <fmt/format.h>

#include "core/inventory/item_manager.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "engine/ui/widget.h"
#include "pvp/arena/pvp_arena_controler.h"
#include "pvp/protocol/pvp_player_data.h"
#include "pvp/ranks/pvp_point_calculator.h"
#include "social/flags/flag_manager.h"

namespace {

constexpr int NAME_LIMIT = 10;
// The longest name a player can choose; a peer may send any length.
constexpr int CARD_NAME_LIMIT = 16;
constexpr float AVATAR_STEP_SECONDS = 0.1f;
constexpr std::string_view EMPTY_TEXT = "...";
constexpr int ARENA_TOP = 12;

bool InArena() {
    return ItemManager::pvpMode == PvPMode::PVPArena;
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

void ShowFlag(const Ref<Image>& image, std::string_view countryCode) {
    if (!image) {
        return;
    }
    // The table's question-mark flag reads as a placeholder on a card: an unknown country shows
    // none.
    const Sprite flag = countryCode == FlagManager::UNKNOWN
                            ? Sprite()
                            : FlagManager::Instance().GetCountryFlag(countryCode);
    image->Object().SetActive(static_cast<bool>(flag));
    image->sprite = flag;
}

void ShowPicture(const Ref<ImageChange>& picture, int index) {
    if (picture) {
        picture->ChangeImageUI(index);
    }
}

/// The first characters of a UTF-8 text, not cutting one in half.
std::string CharacterPrefix(const std::string& text, int characters) {
    std::size_t end = 0;
    for (int count = 0; end < text.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && count++ == characters) {
            break;
        }
    }
    return text.substr(0, end);
}

/// A name that is too long for its line even at the smallest size ends in an ellipsis.
void SetName(Text& text, const std::string& name) {
    text.SetText(name);
    const float room = Widget::Of(text.Object()).Size().x;
    const float smallest = text.shrinkToFit && text.size > 0 ? text.minSize / text.size : 1;
    const auto fits = [&] { return text.PreferredSize().x * smallest <= room; };
    if (room <= 0 || fits()) {
        return;
    }
    // The longest start that fits with the ellipsis, found in a few layouts even for a long name.
    int low = 0;
    int high = Utf8::Length(name) - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        text.SetText(Utf8::Substring(name, 0, middle) + "\u2026");
        if (fits()) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    text.SetText(Utf8::Substring(name, 0, low) + "\u2026");
}

}  // namespace

std::string PvPPlayerProfile::SubStringName(const std::string& name) {
    return CharacterPrefix(name, NAME_LIMIT);
}

void PvPPlayerProfile::ShowRank(int level) {
    const int band = (level - 1) / 3;
    const int star = (level - 1) % 3;
    ShowPicture(rankLayout, band);
    ShowPicture(medal, band);
    for (int index = 0; index < std::ssize(stars); ++index) {
        // Picture 0 is an earned star. Level 0 earns none.
        ShowPicture(stars[index], level > 0 && index <= star ? 0 : 1);
    }
}

void PvPPlayerProfile::SetData(const PvPPlayerData& playerData) {
    // Peers choose their names: never read them as markup.
    if (nickname) {
        nickname->richText = false;
    }
    if (nickname) {
        // Cut to the longest name a player can choose, then to what the line holds.
        const bool tooLong = Utf8::Length(playerData.name) > CARD_NAME_LIMIT;
        SetName(*nickname, tooLong ? CharacterPrefix(playerData.name, CARD_NAME_LIMIT) + "\u2026"
                                   : playerData.name);
    }
    SetText(cp, Grouped(playerData.cp));
    SetText(win, fmt::format("{}%", playerData.winPercent));
    SetText(pvpPoint, Grouped(playerData.pvpPoint));
    ShowFlag(flagCountry, playerData.countryCode);
    if (!InArena() && vip) {
        vip->Object().SetActive(playerData.vip != 0);
        vip->SetText(fmt::format("VIP {}", playerData.vip));
    }
    ShowPicture(avata, std::clamp(playerData.ownedShip, 0, 10));
    ShowRank(PVPPointCalculator::GetLevelPvP(playerData.pvpPoint));
    StopAnimateAvatar();
    StopAnimateFlag();
    if (!InArena()) {
        return;
    }
    if (playerData.arenaRemainHeart != -1 && playerData.arenaRemainHeart != 0) {
        SetText(arenaWin, std::to_string(playerData.arenaWin));
        SetText(arenaRemainHeart, std::to_string(playerData.arenaRemainHeart));
        return;
    }
    const int hearts = PVPArenaControler().GetRemainHeart();
    const int low = std::max(0, hearts - 2);
    const int top = std::min(low + 4, ARENA_TOP);
    const int best = top > low ? Random::Int(low, top) : low;
    SetText(arenaWin, std::to_string(best > 0 ? Random::Int(0, best) : 0));
    SetText(arenaRemainHeart, std::to_string(Random::Int(1, 4)));
}

void PvPPlayerProfile::ClearData() {
    for (const Ref<Text>& text : {nickname, cp, win, pvpPoint}) {
        SetText(text, std::string(EMPTY_TEXT));
    }
    SetText(arenaWin, std::string(EMPTY_TEXT));
    SetText(arenaRemainHeart, std::string(EMPTY_TEXT));
    if (vip) {
        vip->Object().SetActive(false);
    }
    ShowPicture(avata, 0);
    ShowRank(0);
    ShowFlag(flagCountry, FlagManager::UNKNOWN);
    if (InArena()) {
        StartAnimateFlag();
    } else {
        StartAnimateAvatar();
    }
}

void PvPPlayerProfile::StartAnimateAvatar() {
    mAvatarAnimateEnable = true;
    StopSequences("Avatar");
    Start("Avatar", AnimateAvatar());
}

void PvPPlayerProfile::StopAnimateAvatar() {
    mAvatarAnimateEnable = false;
    StopSequences("Avatar");
}

void PvPPlayerProfile::StartAnimateFlag() {
    mFlagAnimateEnable = true;
    StopSequences("Avatar");
    Start("Avatar", AnimateAvatar());
}

void PvPPlayerProfile::StopAnimateFlag() {
    mFlagAnimateEnable = false;
    StopSequences("Avatar");
}

Sequence PvPPlayerProfile::AnimateAvatar() {
    int index = 0;
    while (mAvatarAnimateEnable || mFlagAnimateEnable) {
        const Ref<ImageChange>& picture = mFlagAnimateEnable && flag ? flag : avata;
        if (!picture || picture->listSprite.empty()) {
            co_return;
        }
        // From the first picture on, so that every step of the cycle is shown.
        picture->ChangeImageUI(index % static_cast<int>(picture->listSprite.size()));
        index = (index + 1) % static_cast<int>(picture->listSprite.size());
        co_await Seconds(AVATAR_STEP_SECONDS);
    }
}
