/*
 * Carries profile changes from the game thread to one writer thread through a single slot,
 * `pending`. HandOver fills the slot or merges into it, Run empties it and saves with the mutex
 * released, and results gather in `outcome` until TakeOutcome collects them.
 */
#include "engine/store/profile_writer.h"

#include "engine/store/profile_file.h"

ProfileWriter::ProfileWriter(std::unique_ptr<ProfileFile> file)
    : file(std::move(file)), thread([this](const std::stop_token& stop) { Run(stop); }) {}

// Defined where ProfileFile is a complete type, as deleting it needs. The jthread goes first,
// asking Run to stop and joining it.
ProfileWriter::~ProfileWriter() = default;

void ProfileWriter::HandOver(Changes changes) {
    {
        const std::scoped_lock lock(mutex);
        if (pending) {
            Merge(*pending, std::move(changes));
        } else {
            pending = std::move(changes);
        }
    }
    wake.notify_one();
}

ProfileWriter::Outcome ProfileWriter::TakeOutcome() {
    const std::scoped_lock lock(mutex);
    return std::exchange(outcome, {});
}

void ProfileWriter::Settle() {
    std::unique_lock lock(mutex);
    settled.wait(lock, [this] { return !pending && !writing; });
}

void ProfileWriter::Run(const std::stop_token& stop) {
    std::vector<std::pair<Log::Level, std::string>> messages;
    file->SetReporter(
        [&messages](Log::Level level, std::string text) { messages.emplace_back(level, text); });
    std::unique_lock lock(mutex);
    // Once asked to stop, it still writes what was handed over before.
    while (wake.wait(lock, stop, [this] { return pending.has_value(); })) {
        Changes changes = std::move(*pending);
        pending.reset();
        // Set before the mutex is released, or Settle would find the slot empty and return during
        // the save.
        writing = true;
        lock.unlock();
        bool failed = false;
        // After a failed write the file has to be written whole, which only a whole hand-over
        // can do; the game thread hears of the failure and sends one.
        if (changes.whole || !file->IsBehind()) {
            if (changes.whole) {
                file->WriteWholeNext();
            }
            failed = !file->Save(changes.values, changes.keys);
        }
        lock.lock();
        writing = false;
        // A later success does not clear a failure that nobody has collected yet.
        outcome.failed = outcome.failed || failed;
        for (auto& message : messages) {
            outcome.messages.push_back(std::move(message));
        }
        messages.clear();
        if (!pending) {
            settled.notify_all();
        }
    }
}

// Later changes win. If `a` was set and is then deleted, it leaves `values` but stays in `keys`,
// which makes the save remove it. A whole set needs no keys, since absence is enough.
void ProfileWriter::Merge(Changes& into, Changes&& later) {
    if (later.whole) {
        into = std::move(later);
        return;
    }
    for (std::string& key : later.keys) {
        if (auto found = later.values.find(key); found != later.values.end()) {
            into.values.insert_or_assign(key, found->second);
        } else {
            into.values.erase(key);
        }
        if (!into.whole) {
            into.keys.push_back(std::move(key));
        }
    }
}
