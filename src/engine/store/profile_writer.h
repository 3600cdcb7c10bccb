// Writes a profile on a thread of its own, so that a step never waits for the disk. What the game
// thread hands over is one step's changes, or several steps' taken together when the thread was
// still busy with the last; each lands as one transaction, so the file always holds the end of
// some step.
//
// Threads: every call is the game thread's. The file and its messages are the writer thread's
// until they are handed back under the mutex.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/store/profile_database.h"

class ProfileFile;

class ProfileWriter {
public:
    // The changes to write: `keys` lists every key that changed, and `values` holds those of them
    // that are still there (a listed key that is not in it was deleted). A whole hand-over holds
    // every key of the profile and replaces what the file has.
    struct Changes {
        ProfileValues values;
        std::vector<std::string> keys;
        bool whole = false;
    };

    // What the writes since the last look came to.
    struct Outcome {
        std::vector<std::pair<Log::Level, std::string>> messages;
        bool failed = false;  // The file must now be written whole.
    };

    explicit ProfileWriter(std::unique_ptr<ProfileFile> file);
    // Writes what is still to be written, then closes the file.
    ~ProfileWriter();
    ProfileWriter(const ProfileWriter&) = delete;
    ProfileWriter& operator=(const ProfileWriter&) = delete;

    void HandOver(Changes changes);
    Outcome TakeOutcome();
    // Waits until everything handed over has been written, or has failed.
    void Settle();

private:
    void Run(const std::stop_token& stop);
    static void Merge(Changes& into, Changes&& later);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable settled;
    // --- Under the mutex. ---
    std::optional<Changes> pending;
    bool writing = false;
    Outcome outcome;
    // --- The writer thread's. ---
    std::unique_ptr<ProfileFile> file;
    // Last, so that it stops before the rest goes.
    std::jthread thread;
};
