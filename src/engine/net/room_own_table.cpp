// The own table's way out: set at once, or written and read back on the network thread as it goes,
// and the reading taken in by the step.
#include <atomic>

#include "engine/net/room_client.h"
#include "engine/net/room_state.h"

// The own table's message, which the network thread writes, checks and reads as it takes it,
// handing what it read over under the mutex. It reads only what it holds.
struct RoomClient::State::OwnTableMessage final : RoomLink::PayloadWriter {
    std::string_view Type() const override { return "player_props"; }

    bool Write(MsgpackWriter& payload) override {
        MsgpackWriter written;
        // Let go of at once, so that its owner may write the next table into it.
        std::exchange(table, nullptr)->Write(written);
        NetTable read = later->spares.Take();
        const bool readable = DecodeInto(written.Bytes(), read);
        std::optional<NetTable> replaced;
        {
            const std::scoped_lock lock(later->mutex);
            if (readable) {
                replaced = std::exchange(later->table, std::move(read));
                later->revision = revision;
            } else {
                later->refused = true;
            }
        }
        if (!readable) {
            later->spares.Give(std::move(read));
            return false;
        }
        if (replaced) {
            later->spares.Give(std::move(*replaced));
        }
        payload.Map(1);
        payload.String("props");
        payload.Binary(written.Bytes());
        return true;
    }

    std::shared_ptr<const RoomTableWriter> table;
    std::shared_ptr<OwnLater> later;
    std::uint64_t revision = 0;  // The own player's when the table was set.
};

void RoomClient::State::TakeOwnLater() {
    std::optional<NetTable> read;
    std::uint64_t revision = 0;
    bool refused = false;
    {
        const std::scoped_lock lock(ownLater->mutex);
        read.swap(ownLater->table);
        revision = ownLater->revision;
        refused = std::exchange(ownLater->refused, false);
    }
    if (refused) {
        Log::Warn("The own table set was not one to send");
    }
    if (!read) {
        return;
    }
    RoomPlayer& local = Local();
    if (revision == local.revision) {
        std::swap(local.properties, *read);
    }
    ownLater->spares.Give(std::move(*read));
}

void RoomClient::SetLocalProperties(NetTable properties) {
    RoomPlayer& local = state->Local();
    local.properties = std::move(properties);
    state->ownTable.Clear();
    WriteNetTable(state->ownTable, local.properties);
    state->SendOwnTable(state->ownTable.Bytes());
}

void RoomClient::SetLocalPropertiesLater(std::shared_ptr<const RoomTableWriter> table) {
    RoomPlayer& local = state->Local();
    state->Renew(local);
    if (!state->match || !state->match->IsJoined()) {
        // Nothing goes out, so there is nothing to wait for.
        MsgpackWriter written;
        table->Write(written);
        if (!DecodeInto(written.Bytes(), local.properties)) {
            Log::Warn("The own table set was not one to send");
        }
        return;
    }
    // The message that went out last, once the network thread has let it go, carries this one.
    std::shared_ptr<State::OwnTableMessage> message =
        std::exchange(state->ownLaterMessage, nullptr);
    if (message && message.use_count() == 1) {
        // The network thread wrote it out and let it go before this.
        std::atomic_thread_fence(std::memory_order_acquire);
    } else {
        message = std::make_shared<State::OwnTableMessage>();
        message->later = state->ownLater;
    }
    message->table = std::move(table);
    message->revision = local.revision;
    state->ownLaterMessage = message;
    state->match->SendWritten(std::move(message));
}
