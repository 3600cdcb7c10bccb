#include "pvp/protocol/room_client_service.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/net/msgpack_writer.h"
#include "engine/net/room_client.h"
#include "engine/platform/config.h"

namespace {

constexpr std::string_view SERVICE_URL_SETTING = "services.url";

}  // namespace

PropTable FromNet(const NetTable& table) {
    PropTable made;
    made.Reserve(table.Size());
    // The client's keys are already unique.
    for (const auto& [key, value] : table) {
        made.Append(key, FromNet(value));
    }
    return made;
}

PropValue FromNet(const NetValue& value) {
    switch (value.Kind()) {
        case NetKind::Byte:
            return PropValue::Byte(value.AsByte());
        case NetKind::Bool:
            return PropValue(value.AsBool());
        case NetKind::Int:
            return PropValue(value.AsInt());
        case NetKind::Float:
            return PropValue(value.AsFloat());
        case NetKind::String:
            return PropValue(value.AsString());
        case NetKind::Table:
            return PropValue(FromNet(value.AsTable()));
        default:
            return {};
    }
}

NetTable ToNet(const PropTable& table) {
    NetTable made;
    for (const auto& [key, value] : table) {
        made.Set(key, ToNet(value));
    }
    return made;
}

NetValue ToNet(const PropValue& value) {
    switch (value.Kind()) {
        case PropKind::Byte:
            return NetValue(*value.IfByte());
        case PropKind::Bool:
            return NetValue(*value.IfBool());
        case PropKind::Int:
            return NetValue(*value.IfInt());
        case PropKind::Float:
            return NetValue(*value.IfFloat());
        case PropKind::String:
            return NetValue(*value.IfString());
        case PropKind::Table:
            return NetValue(ToNet(*value.IfTable()));
        default:
            return {};
    }
}

namespace {

bool Holds(const PropTable& held, const NetTable& table);

// Whether the value already is the client's, kind and all; a float by its bits, so that -0 and 0
// (or two different NaNs) stay apart as a fresh translation keeps them.
bool Holds(const PropValue& held, const NetValue& value) {
    switch (value.Kind()) {
        case NetKind::Null:
            return held.IsNull();
        case NetKind::Byte:
            return held.IfByte() && *held.IfByte() == value.AsByte();
        case NetKind::Bool:
            return held.IfBool() && *held.IfBool() == value.AsBool();
        case NetKind::Int:
            return held.IfInt() && *held.IfInt() == value.AsInt();
        case NetKind::Float:
            return held.IfFloat() && std::bit_cast<std::uint32_t>(*held.IfFloat()) ==
                                         std::bit_cast<std::uint32_t>(value.AsFloat());
        case NetKind::String:
            return held.IfString() && *held.IfString() == value.AsString();
        case NetKind::Table:
            return held.IfTable() && Holds(*held.IfTable(), value.AsTable());
    }
    return false;
}

// Whether each entry of the client's table passes the test, which is given its place in the order.
template <class Test>
bool EachInPlace(const NetTable& table, Test test) {
    std::size_t index = 0;
    return std::ranges::all_of(table, [&](const auto& entry) { return test(index++, entry); });
}

bool SameKeys(const PropTable& held, const NetTable& table) {
    return held.Size() == table.Size() &&
           EachInPlace(table, [&](std::size_t index, const auto& entry) {
               return IsSameKey(held.KeyAt(index), entry.first);
           });
}

// For tables whose keys are known to be the same.
bool HoldsValues(const PropTable& held, const NetTable& table) {
    return EachInPlace(table, [&](std::size_t index, const auto& entry) {
        return Holds(held.ValueAt(index), entry.second);
    });
}

bool Holds(const PropTable& held, const NetTable& table) {
    return SameKeys(held, table) && HoldsValues(held, table);
}

// Where the first value that the client's table changes stands, or the size when none changes;
// nothing when the keys differ. One walk for both, since each update asks both.
std::optional<std::size_t> FirstChange(const PropTable& held, const NetTable& table) {
    std::optional<std::size_t> first;
    if (held.Size() != table.Size()) {
        return first;
    }
    std::size_t changed = held.Size();
    const bool same = EachInPlace(table, [&](std::size_t index, const auto& entry) {
        if (changed == held.Size() && !Holds(held.ValueAt(index), entry.second)) {
            changed = index;
        }
        return IsSameKey(held.KeyAt(index), entry.first);
    });
    if (same) {
        first = changed;
    }
    return first;
}

bool ReadValues(PropTable& into, const NetTable& table, std::vector<PropValue>* spares);

// An inner table may be held by whoever read it last, so a change goes into another table: the
// one that it replaced last time, once nobody holds that any more, or else a copy of the one
// held; either way only what differs is read in, cheaper than building it key by key. What it
// replaces becomes the spare.
void ReadChanged(PropValue& held, const NetTable& table, PropValue* spare) {
    PropTable* reused = spare ? spare->UnsharedTable() : nullptr;
    // A spare of other keys, left half read, is nobody's: it is replaced below.
    if (reused && reused->Size() == table.Size() && ReadValues(*reused, table, nullptr)) {
        std::swap(held, *spare);
        return;
    }
    PropTable changed = *held.IfTable();
    ReadValues(changed, table, nullptr);
    PropValue replaced = std::exchange(held, PropValue(std::move(changed)));
    if (spare) {
        *spare = std::move(replaced);
    }
}

// The same in one walk for a held table of plain values, when the spare has its keys: each value
// is compared with the held one and read into the spare, which takes the held table's place if
// any differed. False, with the spare left half read and nothing else changed, where it does not
// apply.
bool ReadThroughSpare(PropValue& held, const NetTable& table, PropValue* spare) {
    PropTable* reused = spare ? spare->UnsharedTable() : nullptr;
    const PropTable& was = *held.IfTable();
    if (!reused || reused->Size() != table.Size() || was.Size() != table.Size()) {
        return false;
    }
    bool changed = false;
    std::size_t index = 0;
    for (const auto& [key, value] : table) {
        if (value.Kind() == NetKind::Table || !IsSameKey(was.KeyAt(index), key) ||
            !IsSameKey(reused->KeyAt(index), key)) {
            return false;
        }
        changed = changed || !Holds(was.ValueAt(index), value);
        PropValue& into = reused->ValueAt(index);
        if (!Holds(into, value)) {
            into = FromNet(value);
        }
        ++index;
    }
    if (changed) {
        std::swap(held, *spare);
    }
    return true;
}

// Reads the values of a table of as many entries, checking its keys on the way: false at the
// first key that differs, with the entries before it read and the rest as they were, so that the
// caller builds the table afresh. `spares`, when given, holds a spare table for each place.
bool ReadValues(PropTable& into, const NetTable& table, std::vector<PropValue>* spares) {
    std::size_t index = 0;
    for (const auto& entry : table) {
        if (!IsSameKey(into.KeyAt(index), entry.first)) {
            return false;
        }
        PropValue& held = into.ValueAt(index);
        PropValue* spare = spares ? &(*spares)[index] : nullptr;
        ++index;
        const PropTable* inner = held.IfTable();
        if (inner && entry.second.Kind() == NetKind::Table) {
            const NetTable& read = entry.second.AsTable();
            if (ReadThroughSpare(held, read, spare)) {
                continue;
            }
            if (const std::optional<std::size_t> first = FirstChange(*inner, read)) {
                if (*first < inner->Size()) {
                    ReadChanged(held, read, spare);
                }
                continue;
            }
        }
        if (!Holds(held, entry.second)) {
            held = FromNet(entry.second);
        }
    }
    return true;
}

}  // namespace

void FromNetInto(PropTable& into, const NetTable& table, std::vector<PropValue>* spares) {
    if (spares) {
        spares->resize(into.Size());
    }
    // One walk reads the values and checks the keys; a record comes with the same keys each time.
    if (into.Size() == table.Size() && ReadValues(into, table, spares)) {
        return;
    }
    into = FromNet(table);
    if (spares) {
        spares->clear();
    }
}

namespace {

// The client's order of keys, a byte at a time as unsigned letters, compared in line: a record's
// keys are one or two letters, and the library's comparison is a call for each.
bool KeyBefore(std::string_view first, std::string_view second) {
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t index = 0; index < common; ++index) {
        const auto left = static_cast<unsigned char>(first[index]);
        const auto right = static_cast<unsigned char>(second[index]);
        if (left != right) {
            return left < right;
        }
    }
    return first.size() < second.size();
}

// A table of a record's size is sorted in `room`, with nothing built on the heap for it.
constexpr std::size_t SORTED_IN_ROOM = 32;
using SortRoom = std::array<const PropTable::Entry*, SORTED_IN_ROOM>;

std::span<const PropTable::Entry*> SortedEntries(const PropTable& table, SortRoom& room,
                                                 std::vector<const PropTable::Entry*>& more) {
    if (table.Size() > room.size()) {
        more.resize(table.Size());
    }
    const std::span<const PropTable::Entry*> sorted =
        more.empty() ? std::span(room.data(), table.Size()) : std::span(more);
    std::size_t index = 0;
    for (const PropTable::Entry& entry : table) {
        sorted[index++] = &entry;
    }
    const auto before = [](const PropTable::Entry* first, const PropTable::Entry* second) {
        return KeyBefore(first->first, second->first);
    };
    // A record is made in this order already.
    if (!std::ranges::is_sorted(sorted, before)) {
        std::ranges::sort(sorted, before);
    }
    return sorted;
}

// In the client's order, and so every table within it.
bool IsInOrder(const PropTable& table) {
    const auto before = [](const PropTable::Entry& first, const PropTable::Entry& second) {
        return KeyBefore(first.first, second.first);
    };
    if (!std::ranges::is_sorted(table, before)) {
        return false;
    }
    return std::ranges::all_of(table, [](const PropTable::Entry& entry) {
        const PropTable* inner = entry.second.IfTable();
        return !inner || IsInOrder(*inner);
    });
}

void WriteScalar(MsgpackWriter& writer, const PropValue& value) {
    switch (value.Kind()) {
        case PropKind::Byte:
            return writer.Byte(*value.IfByte());
        case PropKind::Bool:
            return writer.Bool(*value.IfBool());
        case PropKind::Int:
            return writer.Int32(*value.IfInt());
        case PropKind::Float:
            return writer.Float32(*value.IfFloat());
        case PropKind::String:
            return writer.String(*value.IfString());
        default:
            return writer.Nil();
    }
}

// Writes the table as the client writes its own: keys in their sorted order, each kind in its
// one form. With `ordered`, also fills it with the same entries in that order, which is what
// FromNet(ToNet(table)) gives, since each kind comes back from the client as it went; an inner
// table already in order is shared, not copied.
void WriteOrdered(MsgpackWriter& writer, const PropTable& table, PropTable* ordered) {
    SortRoom room;
    std::vector<const PropTable::Entry*> more;
    const std::span<const PropTable::Entry*> sorted = SortedEntries(table, room, more);
    writer.Map(static_cast<std::uint32_t>(sorted.size()));
    if (ordered) {
        ordered->Reserve(sorted.size());
    }
    for (const PropTable::Entry* entry : sorted) {
        writer.String(entry->first);
        const PropTable* inner = entry->second.IfTable();
        if (!inner) {
            WriteScalar(writer, entry->second);
        } else if (!ordered || IsInOrder(*inner)) {
            WriteOrdered(writer, *inner, nullptr);
        } else {
            PropTable innerOrdered;
            WriteOrdered(writer, *inner, &innerOrdered);
            ordered->Append(entry->first, PropValue(std::move(innerOrdered)));
            continue;
        }
        if (ordered) {
            ordered->Append(entry->first, entry->second);
        }
    }
}

}  // namespace

void WriteNet(MsgpackWriter& writer, const PropTable& table) {
    WriteOrdered(writer, table, nullptr);
}

PropTable WriteNetInOrder(MsgpackWriter& writer, const PropTable& table) {
    PropTable ordered;
    WriteOrdered(writer, table, &ordered);
    return ordered;
}

namespace {

std::string_view CauseName(RoomCause cause) {
    switch (cause) {
        case RoomCause::ServerUnreachable:
            return "ServerUnreachable";
        case RoomCause::Timeout:
            return "Timeout";
        case RoomCause::ConnectionClosed:
            return "ConnectionClosed";
        case RoomCause::Kicked:
            return "Kicked";
        case RoomCause::VersionRefused:
            return "VersionRefused";
        case RoomCause::BadReply:
            return "BadReply";
        default:
            return "None";
    }
}

/// Keeps the match code's copy of each player beside the client's, refreshed on every report.
class RoomClientService final : public MatchService, private RoomListener {
public:
    RoomClientService() : client(*this) {}

    void SetListener(MatchServiceListener* value) override { listener = value; }

    void Connect(std::string_view version, std::string_view userId) override {
        const std::string url = Config::GetString(SERVICE_URL_SETTING);
        if (url.empty()) {
            return;
        }
        client.Connect(url, version, userId);
    }
    void Disconnect() override { client.Disconnect(); }
    bool IsConnected() const override { return client.IsConnected(); }
    bool IsConnectedAndReady() const override { return client.IsConnectedAndReady(); }

    bool JoinRandomRoom(const PropTable& expected, int maxPlayers) override {
        return client.JoinRandomRoom(ToNet(expected), maxPlayers);
    }
    bool CreateRoom(std::string_view name, const MatchRoomOptions& options) override {
        RoomOptions made;
        made.maxPlayers = options.maxPlayers;
        made.isOpen = options.isOpen;
        made.isVisible = options.isVisible;
        made.properties = ToNet(options.properties);
        made.lobbyKeys = options.lobbyKeys;
        made.publishUserIds = options.publishUserIds;
        return client.CreateRoom(name, made);
    }
    bool JoinRoom(std::string_view name) override { return client.JoinRoom(name); }
    bool LeaveRoom(bool becomeInactive) override { return client.LeaveRoom(becomeInactive); }
    bool InRoom() const override { return client.InRoom(); }
    std::string RoomName() const override { return client.RoomName(); }
    int PlayerCount() const override { return client.PlayerCount(); }
    bool IsOpen() const override { return client.IsOpen(); }
    void SetOpen(bool open) override { client.SetOpen(open); }
    PropTable RoomProperties() const override { return FromNet(client.RoomProperties()); }
    void SetRoomProperties(const PropTable& properties) override {
        client.SetRoomProperties(ToNet(properties));
    }
    const std::string& UserId() const override { return client.UserId(); }
    void SetLocalProperties(const PropTable& properties) override {
        // Written once, straight from the match code's table; a record set while the listener
        // hears this one starts the buffer again only after these bytes have gone.
        outgoing.Clear();
        // The own copy takes the match code's values, in the client's order, in place of
        // translating back what the client read from these bytes; the client refuses what it
        // cannot read, and then nothing is reported or taken.
        PropTable ordered = WriteNetInOrder(outgoing, properties);
        PropTable* outer = std::exchange(ownSet, &ordered);
        client.SetLocalPropertiesEncoded(outgoing.Bytes());
        ownSet = outer;
    }
    const MatchPlayer* LocalPlayer() const override {
        return client.InRoom() ? &Copy(client.LocalPlayer()) : nullptr;
    }
    std::vector<const MatchPlayer*> Players() const override { return Copies(client.Players()); }
    std::vector<const MatchPlayer*> Others() const override { return Copies(client.Others()); }
    bool IsMaster() const override { return client.IsMaster(); }
    bool SetMaster(int actor) override { return client.SetMaster(actor); }
    bool Kick(int actor) override { return client.Kick(actor); }
    bool RaiseEvent(std::uint8_t code, const PropValue& content) override {
        return client.RaiseEvent(code, ToNet(content));
    }

private:
    /// The copy of a client player, brought up to date with it; it lives until that actor or
    /// the room is gone. The properties are translated again only when the client holds a new
    /// table: a match reads every player's record on each update of any one of them.
    const MatchPlayer& Copy(const RoomPlayer& player) const {
        Kept& kept = copies[player.actor];
        MatchPlayer& made = kept.player;
        made.actor = player.actor;
        made.userId = player.userId;
        if (kept.revision != player.revision) {
            if (player.isLocal && ownSet != nullptr) {
                made.properties = std::move(*std::exchange(ownSet, nullptr));
            } else {
                FromNetInto(made.properties, player.properties, &kept.spares);
            }
            kept.revision = player.revision;
        }
        made.isMaster = player.isMaster;
        made.isLocal = player.isLocal;
        return made;
    }
    std::vector<const MatchPlayer*> Copies(const std::vector<const RoomPlayer*>& players) const {
        std::vector<const MatchPlayer*> made;
        made.reserve(players.size());
        for (const RoomPlayer* player : players) {
            made.push_back(&Copy(*player));
        }
        return made;
    }

    void OnConnected() override {
        if (listener) {
            listener->OnConnected();
        }
    }
    void OnConnectFailed(RoomCause cause) override {
        if (listener) {
            listener->OnConnectFailed(CauseName(cause));
        }
    }
    void OnConnectionFailed(RoomCause cause) override {
        if (listener) {
            listener->OnConnectionFailed(CauseName(cause));
        }
    }
    void OnDisconnected() override {
        copies.clear();
        if (listener) {
            listener->OnDisconnected();
        }
    }
    void OnRoomCreated() override {
        if (listener) {
            listener->OnRoomCreated();
        }
    }
    void OnRoomCreateFailed(const std::string& reason) override {
        if (listener) {
            listener->OnRoomCreateFailed(reason);
        }
    }
    void OnRoomJoined() override {
        copies.clear();
        if (listener) {
            listener->OnRoomJoined();
        }
    }
    void OnRoomJoinFailed(const std::string& reason) override {
        if (listener) {
            listener->OnRoomJoinFailed(reason);
        }
    }
    void OnRandomJoinFailed() override {
        if (listener) {
            listener->OnRandomJoinFailed();
        }
    }
    void OnRoomLeft() override {
        copies.clear();
        if (listener) {
            listener->OnRoomLeft();
        }
    }
    void OnPlayerEntered(const RoomPlayer& player) override {
        if (listener) {
            listener->OnPlayerEntered(Copy(player));
        }
    }
    void OnPlayerLeft(const RoomPlayer& player) override {
        // Kept apart from the copies, which hold only the players present.
        MatchPlayer gone;
        gone.actor = player.actor;
        gone.userId = player.userId;
        gone.properties = FromNet(player.properties);
        copies.erase(player.actor);
        if (listener) {
            listener->OnPlayerLeft(gone);
        }
    }
    void OnMasterSwitched(const RoomPlayer& newMaster) override {
        if (listener) {
            listener->OnMasterSwitched(Copy(newMaster));
        }
    }
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetTable& properties) override {
        if (!listener) {
            return;
        }
        const MatchPlayer& copy = Copy(player);
        // The client hands in the player's whole new table, which the copy already holds. Another
        // player's copy changes only with that player's next report, so it is handed on as it
        // is; the own one as a table of its own (its inner tables shared), which a record set by
        // the listener in turn cannot pull from under it.
        if (&properties == &player.properties) {
            if (!player.isLocal) {
                listener->OnPlayerPropertiesChanged(copy, copy.properties);
                return;
            }
            const PropTable changed = copy.properties;
            listener->OnPlayerPropertiesChanged(copy, changed);
            return;
        }
        listener->OnPlayerPropertiesChanged(copy, FromNet(properties));
    }
    void OnRoomPropertiesChanged(const NetTable& changed) override {
        if (listener) {
            listener->OnRoomPropertiesChanged(FromNet(changed));
        }
    }
    void OnEvent(std::uint8_t code, const NetValue& content, int senderActor) override {
        if (listener) {
            listener->OnEvent(code, FromNet(content), senderActor);
        }
    }
    void OnReportsDelivered() override {
        if (listener) {
            listener->OnReportsDelivered();
        }
    }

    RoomClient client;
    MatchServiceListener* listener = nullptr;
    MsgpackWriter outgoing;
    // The table being set as the own one, until the client's report of it has been copied.
    mutable PropTable* ownSet = nullptr;
    struct Kept {
        MatchPlayer player;
        std::uint64_t revision = 0;
        // The inner tables that the last changes replaced, to be read into again.
        std::vector<PropValue> spares;
    };
    mutable std::map<int, Kept> copies;
};

}  // namespace

std::unique_ptr<MatchService> MakeRoomClientService() {
    return std::make_unique<RoomClientService>();
}
