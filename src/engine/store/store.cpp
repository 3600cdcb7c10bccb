#include "engine/store/store.h"

#include <algorithm>
#include <memory>

#include "engine/store/profile_file.h"

namespace {

// About a second, at one commit a step.
constexpr int COMMITS_BETWEEN_RETRIES = 60;

struct State {
    ProfileValues values;
    std::unique_ptr<ProfileFile> file;
    std::vector<std::string> changedKeys;
    int commitsUntilRetry = 0;
    Store::ReadObserver readObserver;
};

State& Current() {
    static State state;
    return state;
}

const ProfileValue* Find(std::string_view key) {
    const auto found = Current().values.find(key);
    return found == Current().values.end() ? nullptr : &found->second;
}

const ProfileValue* Read(std::string_view key, Store::Type wanted) {
    if (Current().readObserver) {
        Current().readObserver(key, wanted);
    }
    return Find(key);
}

void NoteChange(std::string_view key) {
    State& state = Current();
    if (state.file && !state.file->IsBehind()) {
        state.changedKeys.emplace_back(key);
    }
}

template <class Stored, class Given>
void Assign(std::string_view key, Given value) {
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

void SaveChanges() {
    State& state = Current();
    if (!state.file || (state.changedKeys.empty() && !state.file->IsBehind())) {
        return;
    }
    if (!state.file->Save(state.values, state.changedKeys)) {
        state.commitsUntilRetry = COMMITS_BETWEEN_RETRIES;
    }
    state.changedKeys.clear();
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    const int* value = std::get_if<int>(Read(key, Type::Int));
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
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
    constexpr Type TYPE_BY_ALTERNATIVE[] = {Type::Int, Type::Float, Type::String};
    const ProfileValue* value = Find(key);
    return value ? TYPE_BY_ALTERNATIVE[value->index()] : Type::Absent;
}

void Store::Delete(std::string_view key) {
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
    Close();
    auto file = std::make_unique<ProfileFile>(path);
    Current().values = file->Load();
    Current().file = std::move(file);
    SaveChanges();
}

void Store::Commit() {
    if (Current().commitsUntilRetry > 0) {
        --Current().commitsUntilRetry;
        return;
    }
    SaveChanges();
}

void Store::Close() {
    SaveChanges();
    Current() = {};
}
