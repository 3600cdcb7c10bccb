#include "pvp/protocol/pvp_player_data.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "pvp/levels/pvp_level_generator.h"
#include "pvp/protocol/prop_table.h"
#include "pvp/protocol/pvp_const.h"

namespace {

using K = PvPConst;

constexpr std::size_t RECORD_KEYS = 22;

/// Looks a record's keys up from where the last one was found.
class Keys {
public:
    explicit Keys(const PropTable& table) : table(table) {}
    const PropValue* Find(std::string_view key) { return table.FindFrom(key, next); }

private:
    const PropTable& table;
    std::size_t next = 0;
};

/// A text key may be missing or null; another kind fails the record.
bool ReadText(Keys& table, std::string_view key, std::string& into) {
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

bool ReadInt(Keys& table, std::string_view key, int& into) {
    const PropValue* value = table.Find(key);
    const std::int32_t* number = value ? value->IfInt() : nullptr;
    if (!number) {
        return false;
    }
    into = *number;
    return true;
}

bool ReadBool(Keys& table, std::string_view key, bool& into) {
    const PropValue* value = table.Find(key);
    const bool* flag = value ? value->IfBool() : nullptr;
    if (!flag) {
        return false;
    }
    into = *flag;
    return true;
}

bool ReadFloat(Keys& table, std::string_view key, float& into) {
    const PropValue* value = table.Find(key);
    const float* number = value ? value->IfFloat() : nullptr;
    if (!number) {
        return false;
    }
    into = *number;
    return true;
}

bool IsWinReason(int reason) {
    return reason >= 0 && reason <= static_cast<int>(WinReason::WinOnReachTarget);
}

bool ReadWinReason(Keys& table, WinReason& into) {
    int reason = 0;
    if (!ReadInt(table, K::WIN_REASON_KEY, reason)) {
        return false;
    }
    if (!IsWinReason(reason)) {
        return false;
    }
    into = static_cast<WinReason>(reason);
    return true;
}

// What no game can have played: a wave past the last, time that runs backwards or is no number.
// Such a record would decide a match on what a peer made up, so it does not read.
bool IsPlayable(const PvPPlayerData& data) {
    return data.wave >= 0 && data.wave <= PvPLevelGenerator::TARGET_MAX_WAVE &&
           data.waveTime >= 0 && std::isfinite(data.matchTime) && data.matchTime >= 0;
}

// A fresh record, but for the texts' room, which the one read before it had.
void Clear(PvPPlayerData& data) {
    PvPPlayerData fresh;
    for (std::string PvPPlayerData::*text :
         {&PvPPlayerData::userId, &PvPPlayerData::name, &PvPPlayerData::countryCode,
          &PvPPlayerData::id, &PvPPlayerData::chatSenderID}) {
        (fresh.*text).swap(data.*text);
        (fresh.*text).clear();
    }
    data = std::move(fresh);
}

// Each key with its field, in the order of their spelling, which is the order the client writes
// them in: a record goes out and is read back without being sorted or copied.
template <class Each>
void EachField(const PvPPlayerData& data, Each each) {
    each(K::WAVE_KEY, data.wave);
    each(K::WAVE_TIME_KEY, data.waveTime);
    each(K::LIFE_KEY, data.life);
    each(K::ID_KEY, data.id);
    each(K::KEY_CHAT_CODE, data.chatCode);
    each(K::KEY_CHAT_AFTER_MATCH, data.chatAfterMacth);
    each(K::KEY_REPLAY_AFTER_MATCH, data.replayAfterMath);
    each(K::KEY_CHAT_SENDER_ID, data.chatSenderID);
    each(K::KEY_ARENA_WIN, data.arenaWin);
    each(K::KEY_ARENA_REMAIN_HEART, data.arenaRemainHeart);
    each(K::USER_ID_KEY, data.userId);
    each(K::VIP_KEY, data.vip);
    each(K::DEFEATED_KEY, data.isDefeat);
    each(K::MATCH_TIME_KEY, data.matchTime);
    each(K::WIN_REASON_KEY, static_cast<std::int32_t>(data.winReason));
    each(K::NAME_KEY, data.name);
    each(K::PVP_POIN_KEY, data.pvpPoint);
    each(K::CP_KEY, data.cp);
    each(K::WIN_PERCENTAGE_KEY, data.winPercent);
    each(K::OWNER_SHIP_KEY, data.ownedShip);
    each(K::SHIP_SKILL_KEY, data.shipSkill);
    each(K::COUNTRY_CODE_KEY, data.countryCode);
}

// Each writes only a value that changed, so that the entries that did not are only read.
void Put(PropValue& held, const std::string& text) {
    if (const std::string* was = held.IfString(); was && *was == text) {
        return;
    }
    held.SetText(text);
}

void Put(PropValue& held, bool flag) {
    if (const bool* was = held.IfBool(); was && *was == flag) {
        return;
    }
    held = PropValue(flag);
}

void Put(PropValue& held, std::int32_t number) {
    if (const std::int32_t* was = held.IfInt(); was && *was == number) {
        return;
    }
    held = PropValue(number);
}

// By its bits, so that -0 and 0 stay apart as they do on the wire.
void Put(PropValue& held, float number) {
    const float* was = held.IfFloat();
    if (was && std::bit_cast<std::uint32_t>(*was) == std::bit_cast<std::uint32_t>(number)) {
        return;
    }
    held = PropValue(number);
}

}  // namespace

PropTable PvPPlayerData::CreateData(const PvPPlayerData& data) {
    PropTable table;
    table.Reserve(RECORD_KEYS);
    // Each key once, so none is looked for first.
    EachField(data, [&](std::string_view key, const auto& value) { table.Append(key, value); });
    return table;
}

void PvPPlayerData::WriteData(const PvPPlayerData& data, PropTable& table) {
    bool same = table.Size() == RECORD_KEYS;
    std::size_t index = 0;
    EachField(data, [&](std::string_view key, const auto& value) {
        same = same && IsSameKey(table.KeyAt(index), key);
        if (same) {
            Put(table.ValueAt(index++), value);
        }
    });
    if (!same) {
        table = CreateData(data);
    }
}

std::optional<PvPPlayerData> PvPPlayerData::Parse(const PropTable& record) {
    std::optional<PvPPlayerData> data(std::in_place);
    if (!ParseInto(record, *data)) {
        data.reset();
    }
    return data;
}

bool PvPPlayerData::ParseInto(const PropTable& record, PvPPlayerData& data) {
    Clear(data);
    // In the order of the keys' spelling, as records are made and come over the wire, so that
    // each is found at the first look. The later keys came with later versions, so older peers may
    // lack them; any other key missing or of another kind fails the record.
    Keys table(record);
    if (!ReadInt(table, K::WAVE_KEY, data.wave) ||
        !ReadInt(table, K::WAVE_TIME_KEY, data.waveTime) ||
        !ReadInt(table, K::LIFE_KEY, data.life)) {
        return false;
    }
    if (!ReadText(table, K::ID_KEY, data.id)) {
        data.id.clear();
    }
    ReadInt(table, K::KEY_CHAT_CODE, data.chatCode);
    ReadBool(table, K::KEY_CHAT_AFTER_MATCH, data.chatAfterMacth);
    ReadBool(table, K::KEY_REPLAY_AFTER_MATCH, data.replayAfterMath);
    if (!ReadText(table, K::KEY_CHAT_SENDER_ID, data.chatSenderID)) {
        data.chatSenderID.clear();
    }
    ReadInt(table, K::KEY_ARENA_WIN, data.arenaWin);
    ReadInt(table, K::KEY_ARENA_REMAIN_HEART, data.arenaRemainHeart);
    if (!ReadText(table, K::USER_ID_KEY, data.userId)) {
        return false;
    }
    ReadInt(table, K::VIP_KEY, data.vip);
    const bool required =
        ReadBool(table, K::DEFEATED_KEY, data.isDefeat) &&
        ReadFloat(table, K::MATCH_TIME_KEY, data.matchTime) &&
        ReadWinReason(table, data.winReason) && ReadText(table, K::NAME_KEY, data.name) &&
        ReadInt(table, K::PVP_POIN_KEY, data.pvpPoint) && ReadInt(table, K::CP_KEY, data.cp) &&
        ReadInt(table, K::WIN_PERCENTAGE_KEY, data.winPercent) &&
        ReadInt(table, K::OWNER_SHIP_KEY, data.ownedShip) &&
        ReadInt(table, K::SHIP_SKILL_KEY, data.shipSkill) &&
        ReadText(table, K::COUNTRY_CODE_KEY, data.countryCode);
    return required && IsPlayable(data);
}

bool PvPPlayerData::ReadWrittenInto(const PvPPlayerData& written, PvPPlayerData& into) {
    // Every field goes out in its own kind and comes back as it went, the reason as its number.
    if (!IsWinReason(static_cast<int>(written.winReason)) || !IsPlayable(written)) {
        return false;
    }
    into = written;
    into.isLocalPlayer = false;
    return true;
}

std::shared_ptr<const MatchTableReading> PvPRecordReading::Read(const PropTable& table) {
    auto reading = std::make_shared<PvPRecordReading>();
    const PropValue* stored = table.Find(K::KEY_PLAYER_DATA);
    reading->from = stored ? stored->SharedTable() : nullptr;
    if (reading->from) {
        reading->record = PvPPlayerData::Parse(*reading->from);
    }
    reading->eventCode = EventCodeOf(table);
    return reading;
}

int PvPRecordReading::EventCodeOf(const PropTable& table) {
    const PropValue* code = table.Find(K::KEY_EVENT_CODE);
    const std::uint8_t* byte = code ? code->IfByte() : nullptr;
    return byte ? *byte : 0;
}
