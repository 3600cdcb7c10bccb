/*
 * Answers reads and writes from one State in memory and sends changes to disk through a
 * ProfileWriter. Setters and deletions note the keys they change; a commit hears how earlier
 * writes went, then hands over those keys, or all values when the file is behind. Before Open
 * there is no writer, so nothing is noted or saved. State has no lock, so calls belong on one
 * thread.
 */
#include "engine/store/store.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "engine/platform/log.h"
#include "engine/platform/parse_number.h"

#include "engine/store/profile_file.h"
#include "engine/store/profile_writer.h"

namespace {

// About a second, at one commit a step.
constexpr int COMMITS_BETWEEN_RETRIES = 60;

struct State {
    ProfileValues values;
    std::unique_ptr<ProfileWriter> writer;
    std::vector<std::string> changedKeys;
    // The file has to be written whole: it was never written, or a write failed.
    bool behind = false;
    int commitsUntilRetry = 0;
    Store::ReadObserver readObserver;
    // Integer keys whose stored value is of another kind, with what each read as. Writing that
    // same value back is no change: the stored one stays until a change of the player's own.
    std::map<std::string, int, std::less<>> misread;
};

State& Current() {
    static State state;
    return state;
}

// Does not tell the observer, which is why Has and TypeOf come here directly. The pointer leads
// into the stored values and must not be kept past a change to them.
const ProfileValue* Find(std::string_view key) {
    const auto found = Current().values.find(key);
    return found == Current().values.end() ? nullptr : &found->second;
}

// The observer hears of the key before the lookup, so missing keys are reported too.
const ProfileValue* Read(std::string_view key, Store::Type wanted) {
    if (Current().readObserver) {
        Current().readObserver(key, wanted);
    }
    return Find(key);
}

void NoteChange(std::string_view key) {
    State& state = Current();
    // While behind, the next hand-over takes all values, so single keys need no note. A key may be
    // noted twice; SaveChanges looks up its latest value each time.
    if (state.writer && !state.behind) {
        state.changedKeys.emplace_back(key);
    }
}

// A real or a numeric text, as another program or a hand may have left in an integer key: the
// nearest whole number that fits. Anything else has no whole number to give.
std::optional<int> WholeOf(const ProfileValue& value) {
    std::optional<double> number;
    if (const float* real = std::get_if<float>(&value)) {
        number = *real;
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        number = ParseNumber<double>(*text);
    }
    // NaN has to go here, since clamp would let it through to the cast.
    if (!number || std::isnan(*number)) {
        return std::nullopt;
    }
    // The limits are doubles, which hold both ends of int exactly, so the clamp comes before the
    // cast and an out-of-range number cannot overflow it: 3e9 gives 2147483647, and infinity gives
    // an end as well.
    constexpr double LOWEST = std::numeric_limits<int>::min();
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::nearbyint(*number), LOWEST, HIGHEST));
}

std::string Describe(const ProfileValue& value) {
    if (const float* real = std::get_if<float>(&value)) {
        return fmt::format("the real number {}", *real);
    }
    // Works for a real or a text only; std::get throws on an integer, which ReadAsWhole is never
    // given.
    return fmt::format("the text {:?}", std::get<std::string>(value));
}

// Warns on the first misread of a key and stays quiet after that, but records each new reading,
// because the fallback may differ between calls. A text "abc" read with fallback 5 and then 7 is
// remembered as 7.
int ReadAsWhole(std::string_view key, const ProfileValue& value, int fallback) {
    const std::optional<int> whole = WholeOf(value);
    const int reading = whole.value_or(fallback);
    auto& misread = Current().misread;
    if (const auto found = misread.find(key); found != misread.end()) {
        found->second = reading;
        return reading;
    }
    misread.emplace(key, reading);
    if (whole) {
        Log::Warn("The profile's \"{}\" holds {}, not a whole number; it reads as {}.", key,
                  Describe(value), reading);
    } else {
        Log::Warn("The profile's \"{}\" holds {}, not a number; it reads as {} and is kept.", key,
                  Describe(value), reading);
    }
    return reading;
}

// Stores a value and notes the key only if something really changes. The misread check comes
// first: when a text "12.6" has read as 13, setting 13 leaves the text alone, while setting 14
// forgets the misreading and replaces it.
template <class Stored, class Given>
void Assign(std::string_view key, Given value) {
    auto& misread = Current().misread;
    if (const auto found = misread.find(key); found != misread.end()) {
        if constexpr (std::is_same_v<Stored, int>) {
            if (found->second == value) {
                return;
            }
        }
        misread.erase(found);
    }
    ProfileValues& values = Current().values;
    if (const auto found = values.find(key); found == values.end()) {
        values.emplace(key, Stored(value));
    } else if (const auto* old = std::get_if<Stored>(&found->second); old && *old == value) {
        return;
    } else {
        found->second = Stored(value);
    }
    NoteChange(key);
}

// Logs what the writer thread's last writes came to; after a failure the file is written whole,
// a while later.
void HearWriter() {
    State& state = Current();
    ProfileWriter::Outcome outcome = state.writer->TakeOutcome();
    for (const auto& [level, text] : outcome.messages) {
        Log::Write(level, text);
    }
    if (outcome.failed) {
        state.behind = true;
        // The whole write will cover these keys with their current values.
        state.changedKeys.clear();
        state.commitsUntilRetry = COMMITS_BETWEEN_RETRIES;
    }
}

// Hands over the latest values, not a history. A noted key that is no longer in `values` goes only
// into `keys`, and the writer takes that as a deletion.
void SaveChanges() {
    State& state = Current();
    if (!state.writer || (state.changedKeys.empty() && !state.behind)) {
        return;
    }
    ProfileWriter::Changes changes{.whole = state.behind};
    if (state.behind) {
        changes.values = state.values;
    } else {
        for (const std::string& key : state.changedKeys) {
            if (const auto found = state.values.find(key); found != state.values.end()) {
                changes.values.insert_or_assign(key, found->second);
            }
        }
        changes.keys = std::move(state.changedKeys);
    }
    state.changedKeys.clear();
    // Cleared at the hand-over, before the result is known; HearWriter sets it again if the write
    // fails.
    state.behind = false;
    state.writer->HandOver(std::move(changes));
}

// Writes what is left, waits for it, and logs how it went.
void SaveAndSettle() {
    if (Current().writer) {
        SaveChanges();
        Current().writer->Settle();
        HearWriter();
    }
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    const ProfileValue* value = Read(key, Type::Int);
    if (!value) {
        return fallback;
    }
    const int* whole = std::get_if<int>(value);
    return whole ? *whole : ReadAsWhole(key, *value, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) {
    // get_if gives null for a null pointer as well as for another type, so both cases end in the
    // fallback. An integer is not converted.
    const float* value = std::get_if<float>(Read(key, Type::Float));
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(Read(key, Type::String));
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    Assign<int>(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Assign<float>(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Assign<std::string>(key, value);
}

bool Store::Has(std::string_view key) {
    return Find(key) != nullptr;
}

Store::Type Store::TypeOf(std::string_view key) {
    // Must keep the order of ProfileValue's alternatives, because index() picks the entry.
    constexpr Type TYPE_BY_ALTERNATIVE[] = {Type::Int, Type::Float, Type::String};
    const ProfileValue* value = Find(key);
    return value ? TYPE_BY_ALTERNATIVE[value->index()] : Type::Absent;
}

void Store::Delete(std::string_view key) {
    // A misreading left behind would make a later SetInt of the same number return early, with
    // nothing stored.
    if (const auto found = Current().misread.find(key); found != Current().misread.end()) {
        Current().misread.erase(found);
    }
    ProfileValues& values = Current().values;
    if (const auto found = values.find(key); found != values.end()) {
        NoteChange(key);
        values.erase(found);
    }
}

void Store::DeleteAll() {
    for (const auto& [key, value] : Current().values) {
        NoteChange(key);
    }
    Current().values.clear();
    Current().misread.clear();
}

std::vector<std::string> Store::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Current().values) {
        keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
}

void Store::ObserveReads(ReadObserver observer) {
    Current().readObserver = std::move(observer);
}

void Store::Open(const std::string& path) {
    // Saves and releases the profile opened before, and drops its read observer. If Load then
    // throws, the store stays empty and without a writer.
    Close();
    auto file = std::make_unique<ProfileFile>(path);
    Current().values = file->Load();
    // Asked before the file moves to the writer thread, which alone may touch it from then on.
    Current().behind = file->IsBehind();
    Current().writer = std::make_unique<ProfileWriter>(std::move(file));
    // A missing profile is made now, while nothing else is going on.
    SaveAndSettle();
}

void Store::Commit() {
    if (!Current().writer) {
        return;
    }
    // Comes first so that a failure starts the countdown in this same commit: this one and the
    // next 59 send nothing, and the one after them writes the file whole.
    HearWriter();
    if (Current().commitsUntilRetry > 0) {
        --Current().commitsUntilRetry;
        return;
    }
    SaveChanges();
}

void Store::Settle() {
    SaveAndSettle();
}

void Store::Close() {
    SaveAndSettle();
    // Destroying the old writer joins its thread and closes the file, which releases its locks.
    Current() = {};
}
