#include "pvp/protocol/pvp_player_data.h"

#include <cmath>

#include "pvp/levels/pvp_level_generator.h"
#include "pvp/protocol/prop_table.h"
#include "pvp/protocol/pvp_const.h"

namespace {

using K = PvPConst;

/// A text key may be missing or null; another kind fails the record.
bool ReadText(const PropTable& table, std::string_view key, std::string& into) {
    const PropValue* value = table.Find(key);
    if (!value || value->IsNull()) {
        into.clear();
        return true;
    }
    const std::string* text = value->IfString();
    if (!text) {
        return false;
    }
    into = *text;
    return true;
}

bool ReadInt(const PropTable& table, std::string_view key, int& into) {
    const PropValue* value = table.Find(key);
    const std::int32_t* number = value ? value->IfInt() : nullptr;
    if (!number) {
        return false;
    }
    into = *number;
    return true;
}

bool ReadBool(const PropTable& table, std::string_view key, bool& into) {
    const PropValue* value = table.Find(key);
    const bool* flag = value ? value->IfBool() : nullptr;
    if (!flag) {
        return false;
    }
    into = *flag;
    return true;
}

bool ReadFloat(const PropTable& table, std::string_view key, float& into) {
    const PropValue* value = table.Find(key);
    const float* number = value ? value->IfFloat() : nullptr;
    if (!number) {
        return false;
    }
    into = *number;
    return true;
}

bool ReadWinReason(const PropTable& table, WinReason& into) {
    int reason = 0;
    if (!ReadInt(table, K::WIN_REASON_KEY, reason)) {
        return false;
    }
    if (reason < 0 || reason > static_cast<int>(WinReason::WinOnReachTarget)) {
        return false;
    }
    into = static_cast<WinReason>(reason);
    return true;
}

}  // namespace

PropTable PvPPlayerData::CreateData(const PvPPlayerData& data) {
    PropTable table;
    table.Set(K::USER_ID_KEY, data.userId);
    table.Set(K::DEFEATED_KEY, data.isDefeat);
    table.Set(K::MATCH_TIME_KEY, data.matchTime);
    table.Set(K::WIN_REASON_KEY, static_cast<std::int32_t>(data.winReason));
    table.Set(K::NAME_KEY, data.name);
    table.Set(K::PVP_POIN_KEY, data.pvpPoint);
    table.Set(K::CP_KEY, data.cp);
    table.Set(K::WIN_PERCENTAGE_KEY, data.winPercent);
    table.Set(K::OWNER_SHIP_KEY, data.ownedShip);
    table.Set(K::SHIP_SKILL_KEY, data.shipSkill);
    table.Set(K::COUNTRY_CODE_KEY, data.countryCode);
    table.Set(K::WAVE_KEY, data.wave);
    table.Set(K::WAVE_TIME_KEY, data.waveTime);
    table.Set(K::LIFE_KEY, data.life);
    table.Set(K::VIP_KEY, data.vip);
    table.Set(K::ID_KEY, data.id);
    table.Set(K::KEY_CHAT_CODE, data.chatCode);
    table.Set(K::KEY_REPLAY_AFTER_MATCH, data.replayAfterMath);
    table.Set(K::KEY_CHAT_AFTER_MATCH, data.chatAfterMacth);
    table.Set(K::KEY_CHAT_SENDER_ID, data.chatSenderID);
    table.Set(K::KEY_ARENA_WIN, data.arenaWin);
    table.Set(K::KEY_ARENA_REMAIN_HEART, data.arenaRemainHeart);
    return table;
}

std::optional<PvPPlayerData> PvPPlayerData::Parse(const PropTable& table) {
    PvPPlayerData data;
    const bool required =
        ReadText(table, K::USER_ID_KEY, data.userId) &&
        ReadBool(table, K::DEFEATED_KEY, data.isDefeat) &&
        ReadFloat(table, K::MATCH_TIME_KEY, data.matchTime) &&
        ReadWinReason(table, data.winReason) && ReadText(table, K::NAME_KEY, data.name) &&
        ReadInt(table, K::PVP_POIN_KEY, data.pvpPoint) && ReadInt(table, K::CP_KEY, data.cp) &&
        ReadInt(table, K::WIN_PERCENTAGE_KEY, data.winPercent) &&
        ReadInt(table, K::OWNER_SHIP_KEY, data.ownedShip) &&
        ReadInt(table, K::SHIP_SKILL_KEY, data.shipSkill) &&
        ReadText(table, K::COUNTRY_CODE_KEY, data.countryCode) &&
        ReadInt(table, K::WAVE_KEY, data.wave) && ReadInt(table, K::WAVE_TIME_KEY, data.waveTime) &&
        ReadInt(table, K::LIFE_KEY, data.life);
    if (!required) {
        return std::nullopt;
    }
    // What no game can have played: a wave past the last, time that runs backwards or is no
    // number. Such a record would decide a match on what a peer made up, so it does not read.
    const bool playable = data.wave >= 0 && data.wave <= PvPLevelGenerator::TARGET_MAX_WAVE &&
                          data.waveTime >= 0 && std::isfinite(data.matchTime) &&
                          data.matchTime >= 0;
    if (!playable) {
        return std::nullopt;
    }
    // The later keys came with later versions, so older peers may lack them.
    if (!ReadText(table, K::ID_KEY, data.id)) {
        data.id.clear();
    }
    ReadInt(table, K::VIP_KEY, data.vip);
    ReadInt(table, K::KEY_CHAT_CODE, data.chatCode);
    ReadBool(table, K::KEY_REPLAY_AFTER_MATCH, data.replayAfterMath);
    ReadBool(table, K::KEY_CHAT_AFTER_MATCH, data.chatAfterMacth);
    if (!ReadText(table, K::KEY_CHAT_SENDER_ID, data.chatSenderID)) {
        data.chatSenderID.clear();
    }
    ReadInt(table, K::KEY_ARENA_WIN, data.arenaWin);
    ReadInt(table, K::KEY_ARENA_REMAIN_HEART, data.arenaRemainHeart);
    return data;
}
