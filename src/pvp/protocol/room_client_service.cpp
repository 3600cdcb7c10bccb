#include "pvp/protocol/room_client_service.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/profile/online_identity.h"
#include "engine/net/msgpack_writer.h"
#include "engine/net/room_client.h"
#include "engine/platform/config.h"
#include "engine/platform/log.h"

namespace {

constexpr std::string_view SERVICE_URL_SETTING = "services.url";

}  // namespace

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
        case RoomCause::IdRefused:
            return "IdRefused";
        case RoomCause::BadReply:
            return "BadReply";
        default:
            return "None";
    }
}

/// Another player's table as the match code's, translated on the network thread as it arrived.
/// The step takes it once, leaving in its place the table it replaced, and the client hands it
/// back to be translated into with a later table, so that neither thread builds or frees one.
struct TranslatedTable final : RoomTableReading {
    PropTable table;
    std::shared_ptr<const MatchTableReading> reading;  // The match code's, of `table`.
    bool taken = false;
};

/// The own table as it goes out, written on the network thread. The step orders the next table
/// into it only once the network thread has let it go, so that a table is neither built nor freed
/// for each change.
struct WrittenTable final : RoomTableWriter {
    void Write(MsgpackWriter& writer) const override { WriteNet(writer, table); }
    PropTable table;
};

/// Keeps the match code's copy of each player beside the client's, refreshed on every report.
class RoomClientService final : public MatchService, private RoomListener {
public:
    RoomClientService() : client(*this) { SetTableReader(nullptr); }

    void SetTableReader(TableReader reader) override {
        // The network thread's: it reads only the table, and a spent translation that the step
        // gave back, whose table's inner tables it replaces and never changes, as they may still
        // be read there.
        client.SetTableReader([reader = std::move(reader)](
                                  const NetTable& table, std::shared_ptr<RoomTableReading> spent) {
            auto* held = dynamic_cast<TranslatedTable*>(spent.get());
            std::shared_ptr<TranslatedTable> translated;
            if (held != nullptr && spent.use_count() == 1) {
                // Whoever held it last let it go before this: what it read comes first.
                std::atomic_thread_fence(std::memory_order_acquire);
                translated = std::shared_ptr<TranslatedTable>(std::move(spent), held);
            } else {
                translated = std::make_shared<TranslatedTable>();
            }
            translated->taken = false;
            // The reading it came back with, of an earlier table, is let go of here.
            translated->reading.reset();
            FromNetInto(translated->table, table);
            if (reader) {
                translated->reading = reader(translated->table);
            }
            return std::shared_ptr<RoomTableReading>(std::move(translated));
        });
    }

    void SetListener(MatchServiceListener* value) override { listener = value; }

    // With no address the connect fails in the next step, as any connect that finds no server,
    // so that a join waiting for it ends.
    void Connect(std::string_view version, std::string_view userId) override {
        client.Connect(Config::GetString(SERVICE_URL_SETTING), version, userId,
                       OnlineIdentity::Proof());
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
        // The one that went out last, once the network thread is done with it, takes the match
        // code's values in the client's order (its inner tables shared, which nothing changes
        // while another holds them): with the same keys, only the values that changed.
        std::shared_ptr<WrittenTable> written = std::exchange(spareWritten, nullptr);
        if (written && written.use_count() == 1) {
            // The network thread wrote it out and let it go before this.
            std::atomic_thread_fence(std::memory_order_acquire);
        } else {
            written = std::make_shared<WrittenTable>();
        }
        // A table the client could not read is neither sent nor reported.
        if (!InNetOrderInto(properties, written->table)) {
            Log::Warn("match: the own table holds tables deeper than can be sent");
            return;
        }
        client.SetLocalPropertiesLater(written);
        // The own copy takes the same values, in place of translating back what the client
        // reads.
        const PropTable* outer = std::exchange(ownSet, &written->table);
        const MatchPlayer& copy = Copy(client.LocalPlayer());
        ownSet = outer;
        spareWritten = written;
        if (listener) {
            // The table that goes out is the listener's as well: it changes only once nothing
            // else holds it, so a record set by the listener in turn cannot pull it from under
            // it.
            listener->OnPlayerPropertiesChanged(copy, written->table);
        }
    }
    const MatchPlayer* LocalPlayer() const override {
        return client.InRoom() ? &Copy(client.LocalPlayer()) : nullptr;
    }
    std::vector<const MatchPlayer*> Players() const override { return Copies(client.Players()); }
    std::vector<const MatchPlayer*> Others() const override { return Copies(client.Others()); }
    const MatchPlayer* Other(std::size_t index) const override {
        const RoomPlayer* other = client.Other(index);
        return other != nullptr ? &Copy(*other) : nullptr;
    }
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
        Kept& kept = KeptFor(player.actor);
        MatchPlayer& made = kept.player;
        made.actor = player.actor;
        made.userId = player.userId;
        if (kept.revision != player.revision) {
            if (player.isLocal && ownSet != nullptr) {
                made.reading.reset();
                // Into the entries the copy held, of the same keys from one change to the next.
                made.properties = *std::exchange(ownSet, nullptr);
            } else if (!TakeTranslated(player, made, kept.spares)) {
                // What the reading holds of the table is let go of first, so that its inner
                // tables can be read into again.
                made.reading.reset();
                FromNetInto(made.properties, player.properties, &kept.spares);
            }
            kept.revision = player.revision;
        }
        made.isMaster = player.isMaster;
        made.isLocal = player.isLocal;
        return made;
    }
    // The table that the network thread translated from the player's, if it is there and not
    // taken yet; the one it replaces goes back to be translated into.
    bool TakeTranslated(const RoomPlayer& player, MatchPlayer& made,
                        std::vector<PropValue>& keptSpares) const {
        auto* translated = dynamic_cast<TranslatedTable*>(player.reading.get());
        if (translated == nullptr || translated->taken) {
            return false;
        }
        translated->taken = true;
        // What these replace goes with the spent translation, which the client hands back to the
        // network thread.
        std::swap(made.properties, translated->table);
        std::swap(made.reading, translated->reading);
        // What this thread kept to read into belongs to the tables it translated itself.
        keptSpares.clear();
        return true;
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
        std::erase_if(copies, [&player](const Copied& each) { return each.actor == player.actor; });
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
    // The table being set as the own one, until its copy has been made.
    mutable const PropTable* ownSet = nullptr;
    // The own table that went out last.
    std::shared_ptr<WrittenTable> spareWritten;
    struct Kept {
        MatchPlayer player;
        std::uint64_t revision = 0;
        // The inner tables that the last changes replaced, to be read into again.
        std::vector<PropValue> spares;
    };
    // A room's few players, found by a walk of one short list rather than of a tree's nodes; each
    // copy lives on its own, so that it stays where it is while others come and go.
    struct Copied {
        int actor = 0;
        std::unique_ptr<Kept> kept;
    };
    mutable std::vector<Copied> copies;

    Kept& KeptFor(int actor) const {
        for (const Copied& each : copies) {
            if (each.actor == actor) {
                return *each.kept;
            }
        }
        return *copies.emplace_back(Copied{actor, std::make_unique<Kept>()}).kept;
    }
};

}  // namespace

std::unique_ptr<MatchService> MakeRoomClientService() {
    return std::make_unique<RoomClientService>();
}
