/*
 * Keeps a table of named scene builders, searches the running scene and swaps it for the next one.
 * A load only stores a request; the swap takes it, tears the old scene down, builds the new one
 * under a switched-off staging object, moves the results to the top and switches them on together.
 * Searches by name and by tag share one depth-first walk from the top object.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/platform/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

namespace {

struct SceneEntry {
    std::string name;
    SceneBuilder builder;
};

std::vector<SceneEntry> entries;
std::optional<SceneEntry> requested;
std::string currentName;
int loadCount = 0;
bool tearingDown = false;

SceneEntry* EntryNamed(std::string_view name) {
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto found = std::ranges::find_if(entries, [&](const SceneEntry& entry) {
        return std::ranges::equal(entry.name, name, {}, lower, lower);
    });
    return found == entries.end() ? nullptr : &*found;
}

/// Visits depth first until `visit` answers an object.
template <class Visit>
SceneObject* Walk(SceneObject& parent, Search search, const Visit& visit) {
    // Loops over a live view of the children, so a visitor must not add, move or destroy objects.
    // Skipping an inactive child skips its whole subtree, in which nothing can be active.
    for (SceneObject* child : parent.Children()) {
        if (search == Search::ActiveOnly && !child->IsActiveInHierarchy()) {
            continue;
        }
        SceneObject* found = visit(*child);
        found = found ? found : Walk(*child, search, visit);
        if (found) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void Scenes::Register(std::string_view name, SceneBuilder builder) {
    if (SceneEntry* entry = EntryNamed(name)) {
        // Registering a name again, in whatever case, replaces the builder but keeps the first
        // spelling and the place in the order.
        entry->builder = std::move(builder);
        return;
    }
    entries.push_back({std::string(name), std::move(builder)});
}

bool Scenes::Exists(std::string_view name) {
    return EntryNamed(name) != nullptr;
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names(entries.size());
    std::ranges::transform(entries, names.begin(), &SceneEntry::name);
    return names;
}

void Scenes::Load(std::string_view name) {
    const SceneEntry* entry = EntryNamed(name);
    if (!entry) {
        Log::Error("There is no scene named '{}'", name);
        return;
    }
    // A copy, so registering the name again before the swap does not change what was requested.
    requested = *entry;
}

bool Scenes::IsLoadPending() {
    return requested.has_value();
}

const std::string& Scenes::CurrentName() {
    return currentName;
}

int Scenes::LoadCount() {
    return loadCount;
}

bool Scenes::IsTearingDown() {
    return tearingDown;
}

SceneObject& Scenes::Top() {
    return Lifecycle::Top();
}

SceneObject* Scenes::Find(std::string_view path, Search search) {
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // Tries each visited object as the start of the path, so "a/b" matches at any depth. The rest
    // of the path is followed through inactive objects too, which is why the result is checked
    // once more.
    return Walk(Top(), search, [&](SceneObject& object) -> SceneObject* {
        SceneObject* found = object.name == path.substr(0, slash) ? object.Find(rest) : nullptr;
        const bool seen =
            found && (search == Search::IncludeInactive || found->IsActiveInHierarchy());
        return seen ? found : nullptr;
    });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    return Walk(Top(), Search::ActiveOnly,
                [&](SceneObject& object) { return object.HasTag(tag) ? &object : nullptr; });
}

std::vector<SceneObject*> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    Walk(Top(), Search::ActiveOnly, [&](SceneObject& object) -> SceneObject* {
        if (object.HasTag(tag)) {
            found.push_back(&object);
        }
        // Answering null keeps the walk going, so that every match is gathered.
        return nullptr;
    });
    return found;
}

int Scenes::ObjectCount() {
    return Lifecycle::ObjectCount();
}

void Scenes::SwapIfAsked() {
    if (!requested) {
        return;
    }
    Lifecycle::RunFirstFrames();
    // Taken only after the first frames have run, so a load requested in them still counts. It is
    // cleared before the teardown and the builder, so a load requested there stays pending for a
    // later swap.
    const SceneEntry next = *std::exchange(requested, std::nullopt);
    TearDown(false);

    currentName = next.name;
    ++loadCount;
    Time::sceneLoadedAt = Time::now;

    SceneObject& staging = Top().AddInactiveChild(next.name);
    Contained("builder", &staging, [&] { next.builder(staging); });
    // Emptying the list first keeps the built objects out of the staging object's destruction.
    const std::vector<SceneObject*> built = std::exchange(staging.children, {});
    staging.DestroyNow();
    for (SceneObject* object : built) {
        // Sets the links directly, as SetParent would refresh each object's activity in turn,
        // before the others had arrived.
        object->parent = &Top();
        Top().children.push_back(object);
    }
    Lifecycle::RefreshActivity(built);
}

void Scenes::TearDown(bool survivorsToo) {
    // Farewell hooks may make new objects (a singleton, a last effect), which must go as well.
    constexpr int MAX_ROUNDS = 8;
    tearingDown = true;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        // A copy, because survivors are struck from it but must stay in the real list.
        std::vector<SceneObject*> doomed = Top().children;
        std::erase_if(doomed, [&](SceneObject* each) { return each->survives && !survivorsToo; });
        if (doomed.empty()) {
            break;
        }
        Lifecycle::DestroyNow(doomed);
    }
    tearingDown = false;
}
