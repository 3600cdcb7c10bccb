/*
 * Keeps the local player's property table and turns incoming updates into calls on eventInterface.
 * SendSyncData writes a code and its payload into cachedPlayerProps and hands the service the
 * whole table, so flags and records set by earlier updates go along with later ones until
 * something resets them. OnReceivedSyncData routes an update by its code, and holds back other
 * players' data changes so that a run of them costs one call. DeliverHeldDataChange ends such a
 * run, and any other handled update ends it first, which keeps the order of arrival.
 */
#include "pvp/protocol/pvp_player_event_handler.h"

#include <utility>

#include "engine/platform/log.h"

#include "pvp/protocol/match_service.h"
#include "pvp/protocol/prop_translation.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_skein_event_handler.h"

namespace {

using K = PvPConst;
using Code = PvPSyncDataCode;

// The range runs from 3 to 14 and rests on the enum's order: a code added after DumpGameDataChange
// would be dropped until the upper bound moves. Code 0, which EventCodeOf gives for a table
// without a code, falls outside.
constexpr int FIRST_HANDLED_CODE = static_cast<int>(Code::RoomDataChange);
constexpr int LAST_HANDLED_CODE = static_cast<int>(Code::DumpGameDataChange);

// A missing key, a value that is no table and a record that does not parse all give nothing.
std::optional<PvPPlayerData> ParseRecordUnder(const PropTable& props, std::string_view key) {
    const PropValue* value = props.Find(key);
    const PropTable* table = value ? value->IfTable() : nullptr;
    if (!table) {
        return std::nullopt;
    }
    return PvPPlayerData::Parse(*table);
}

PropValue* HeldUnder(PropTable& table, std::string_view key) {
    for (std::size_t index = 0; index < table.Size(); ++index) {
        if (IsSameKey(table.KeyAt(index), key)) {
            return &table.ValueAt(index);
        }
    }
    return nullptr;
}

// The players' records changed: the flow reads them all again, whoever's changed.
std::optional<DataIn> DataChangeIn(Code code) {
    switch (code) {
        case Code::RoomDataChange:
            return DataIn::Room;
        case Code::GameDataChange:
        case Code::DumpGameDataChange:
            return DataIn::Game;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Starts from an empty table, so the player's own record and the last event code are gone until
// SetData or SendSyncData puts them back.
void PvPPlayerEventHandler::InitData() {
    cachedPlayerProps = {};
    for (std::string_view flag : {K::KEY_REPLAY_REQUEST, K::KEY_LOAD_COMPLETED, K::KEY_PLAYER_DEATH,
                                  K::KEY_START_COUNTDOWN, K::KEY_STOP_COUNTDOWN}) {
        SetInNetOrder(cachedPlayerProps, flag, 0);
    }
    for (std::string_view record :
         {K::KEY_HIGHEST_DEATH_PLAYER_DATA, K::KEY_DEATH_PLAYER_DATA, K::KEY_WIN_PLAYER_DATA}) {
        SetInNetOrder(cachedPlayerProps, record, PropValue());
    }
}

// Sends nothing by itself; the record goes out with the next SendSyncData.
void PvPPlayerEventHandler::SetData(const PropTable& record) {
    SetInNetOrder(cachedPlayerProps, K::KEY_PLAYER_DATA, record);
}

// Writes over the table that the last data change pushed out. With A in the properties and B sent,
// A becomes the spare and the next call reuses it. Taking the spare leaves null behind, so no
// table is given out twice.
PropValue PvPPlayerEventHandler::MakeRecord(const PvPPlayerData& data) {
    PropValue record = std::exchange(spareRecord, PropValue());
    // A record that a reader still holds never changes under it; it is then made afresh.
    PropTable* table = record.UnsharedTable();
    if (!table) {
        return PropValue(PvPPlayerData::CreateData(data));
    }
    PvPPlayerData::WriteData(data, *table);
    return record;
}

void PvPPlayerEventHandler::SendSyncData(PvPSyncDataCode eventCode, const PropValue& data) {
    PropTable& props = cachedPlayerProps;
    SetInNetOrder(props, K::KEY_EVENT_CODE, PropValue::Byte(static_cast<std::uint8_t>(eventCode)));
    switch (eventCode) {
        case Code::RoomDataChange:
        case Code::GameDataChange:
        case Code::DumpGameDataChange:
            // With a null payload the record already in the table stays and goes out again under
            // the new code.
            if (!data.IsNull()) {
                if (PropValue* replaced = HeldUnder(props, K::KEY_PLAYER_DATA)) {
                    spareRecord = std::exchange(*replaced, data);
                } else {
                    SetInNetOrder(props, K::KEY_PLAYER_DATA, data);
                }
            }
            break;
        case Code::LoadGamePlayCompleted:
            SetInNetOrder(props, K::KEY_LOAD_COMPLETED, data);
            break;
        // Ignores the payload. The player's own record becomes null too, so the next data change
        // pushes out that null and MakeRecord then has no table to reuse.
        case Code::ResetState:
            for (std::string_view flag : {K::KEY_LOAD_COMPLETED, K::KEY_PLAYER_DEATH,
                                          K::KEY_REPLAY_REQUEST, K::KEY_STOP_COUNTDOWN}) {
                SetInNetOrder(props, flag, 0);
            }
            SetInNetOrder(props, K::KEY_PLAYER_DATA, PropValue());
            SetInNetOrder(props, K::KEY_START_COUNTDOWN, 0);
            for (std::string_view record : {K::KEY_WIN_PLAYER_DATA, K::KEY_DEATH_PLAYER_DATA,
                                            K::KEY_HIGHEST_DEATH_PLAYER_DATA}) {
                SetInNetOrder(props, record, PropValue());
            }
            break;
        case Code::WinOnCountDownTimeOut:
        case Code::WinOnReachTargetFirst:
            SetInNetOrder(props, K::KEY_WIN_PLAYER_DATA, data);
            break;
        // The flag is set even without a record, but receivers act on a death only if a readable
        // record is under its key.
        case Code::Death:
            SetInNetOrder(props, K::KEY_PLAYER_DEATH, 1);
            if (!data.IsNull()) {
                SetInNetOrder(props, K::KEY_DEATH_PLAYER_DATA, data);
            }
            break;
        case Code::StartCountDown:
            SetInNetOrder(props, K::KEY_START_COUNTDOWN, 1);
            SetInNetOrder(props, K::KEY_HIGHEST_DEATH_PLAYER_DATA, data);
            break;
        // KEY_START_COUNTDOWN stays at 1 here; only ResetState and InitData put it back to 0.
        case Code::StopCountDown:
            SetInNetOrder(props, K::KEY_STOP_COUNTDOWN, 1);
            SetInNetOrder(props, K::KEY_HIGHEST_DEATH_PLAYER_DATA, PropValue());
            break;
        case Code::RequestReplay:
            SetInNetOrder(props, K::KEY_REPLAY_REQUEST, data);
            break;
        default:
            break;
    }
    // The service reads the table before its report, which may re-enter and change it.
    PvPSkeinEventHandler::Instance().SetLocalProperties(props);
}

void PvPPlayerEventHandler::OnReceivedSyncData(const MatchPlayer& player, int pvpEventCode,
                                               const PropTable* props) {
    if (!props || pvpEventCode < FIRST_HANDLED_CODE || pvpEventCode > LAST_HANDLED_CODE ||
        !eventInterface) {
        return;
    }
    const auto code = static_cast<Code>(pvpEventCode);
    const std::optional<DataIn> dataChange = DataChangeIn(code);
    // The flow rereads all records on one call, so changes for the same side merge: three
    // GameDataChange updates followed by a Death give one OnOpponentDataChange, then
    // OnOpponentDeath.
    if (dataChange && !player.isLocal && (!heldDataChange || *heldDataChange == *dataChange)) {
        heldDataChange = dataChange;
        return;
    }
    // Runs before the new update is handled, so the flow has reread the records by the time it
    // reacts. A held Room change followed by a Game one is delivered here, and the Game one is
    // held in its place.
    DeliverHeldDataChange();
    if (dataChange) {
        if (player.isLocal) {
            eventInterface->OnOpponentDataChange(*dataChange);
        } else {
            heldDataChange = dataChange;
        }
        return;
    }
    std::string_view recordKey;
    switch (code) {
        case Code::LoadGamePlayCompleted:
            eventInterface->OnOpponentLoadGameCompleted();
            return;
        case Code::RequestReplay:
            eventInterface->OnReplayRequestEvent();
            return;
        case Code::StopCountDown:
            eventInterface->OnStopCountDown();
            return;
        case Code::WinOnCountDownTimeOut:
        case Code::WinOnReachTargetFirst:
            recordKey = K::KEY_WIN_PLAYER_DATA;
            break;
        case Code::Death:
            recordKey = K::KEY_DEATH_PLAYER_DATA;
            break;
        case Code::StartCountDown:
            recordKey = K::KEY_HIGHEST_DEATH_PLAYER_DATA;
            break;
        // LoadRoomCompleted and ResetState end here: they call nothing themselves, yet have
        // already released a held change.
        default:
            return;
    }
    const std::optional<PvPPlayerData> record = ParseRecordUnder(*props, recordKey);
    if (!record) {
        Log::Warn("match: player {} sent code {} without a readable record", player.actor,
                  pvpEventCode);
        return;
    }
    if (code == Code::Death) {
        eventInterface->OnOpponentDeath(*record);
    } else if (code == Code::StartCountDown) {
        eventInterface->OnStartCountDown(*record);
    } else {
        eventInterface->OnOpponentWin(player, *record);
    }
}

// Emptied before the call, so a re-entrant call finds nothing to deliver twice. Without an
// eventInterface the held change is dropped.
void PvPPlayerEventHandler::DeliverHeldDataChange() {
    const std::optional<DataIn> held = std::exchange(heldDataChange, std::nullopt);
    if (held && eventInterface) {
        eventInterface->OnOpponentDataChange(*held);
    }
}
