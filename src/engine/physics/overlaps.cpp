#include "engine/physics/overlaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <span>

#include "engine/physics/hull.h"
#include "engine/physics/physics.h"
#include "engine/scene/immortal.h"
#include "engine/scene/scene_object.h"

namespace {

/// With so few shapes on one side, testing them all beats filing them in a grid.
constexpr std::size_t MAX_SHAPES_WITHOUT_GRID = 8;
/// Cells along either side of the grid, at most.
constexpr int MAX_CELLS_ACROSS = 64;
/// How far ahead of its use a shape and its object are asked for.
constexpr std::size_t FETCH_DISTANCE = 8;
constexpr std::size_t CACHE_LINE_BYTES = 64;

struct Placed {
    /// Covers the swept way too.
    Rect bounds;
    Vector2 travel;
    Collider* collider;
    std::uint32_t life;
};

struct Side {
    Ref<Collider> collider;
    std::uint32_t life;
};

struct Contact {
    Side first;
    Side second;

    std::uint64_t Key() const {
        return std::uint64_t{std::min(first.life, second.life)} << 32 |
               std::max(first.life, second.life);
    }
};

/// The smaller side of a meeting, filed by the cells of a uniform grid over its shapes. Every
/// step's shapes are new, so it is filed afresh each time, in place.
class Grid {
public:
    void File(std::span<const Placed> shapes);
    /// The indices of the filed shapes whose bounds overlap these, each once, in no set order.
    template <class Visit>
    void ForEachNear(const Rect& bounds, const Visit& visit) const;

private:
    int Column(float x) const { return Cell((x - area.min.x) * perCell.x, columns); }
    int Row(float y) const { return Cell((y - area.min.y) * perCell.y, rows); }
    /// Shapes near the ends of the floats can make a cell of no number; they go to the first.
    static int Cell(float place, int count) {
        return place > 0 ? static_cast<int>(std::min(place, count - 1.0f)) : 0;
    }

    Rect area;
    /// Cells a unit.
    Vector2 perCell;
    int columns = 1;
    int rows = 1;
    /// Where each cell's entries begin, and one past the last.
    std::vector<int> starts;
    std::vector<int> entries;
    std::vector<Rect> bounds;
};

struct Tables {
    std::vector<Collider*> live;
    /// The object of each live shape, at the same place, so that both can be asked for at once.
    std::vector<SceneObject*> liveObjects;
    std::uint32_t lastLife = 0;
    std::vector<std::pair<int, int>> meetings;
    LayerMask layersThatMeet = 0;
    std::array<std::vector<Placed>, LAYER_COUNT> layers;
    Grid grid;
    /// The shapes of the smaller side near one of the larger.
    std::vector<int> near;
    std::vector<Contact> contacts;
    /// The last step's contacts, sorted by key.
    std::vector<Contact> earlier;
};

Immortal<Tables> tables;

void TestPair(const Placed& first, const Placed& second) {
    if (!first.bounds.Overlaps(second.bounds) ||
        &first.collider->Object() == &second.collider->Object()) {
        return;
    }
    Hull moving = Hull::Of(*first.collider);
    moving.SweepBack(first.travel - second.travel);
    if (moving.Overlaps(Hull::Of(*second.collider))) {
        tables->contacts.push_back({{first.collider, first.life}, {second.collider, second.life}});
    }
}

template <class Test>
void ForNearPairs(const std::vector<Placed>& few, const std::vector<Placed>& many,
                  const Test& test) {
    if (few.size() <= MAX_SHAPES_WITHOUT_GRID) {
        for (const Placed& one : few) {
            for (const Placed& other : many) {
                test(one, other);
            }
        }
        return;
    }

    tables->grid.File(few);
    std::vector<int>& near = tables->near;
    for (const Placed& other : many) {
        near.clear();
        tables->grid.ForEachNear(other.bounds, [&](int index) { near.push_back(index); });
        // A shape that meets several at once hears of them in the order that they came on.
        std::ranges::sort(near, {}, [&](int index) { return few[index].life; });
        for (const int index : near) {
            test(few[index], other);
        }
    }
}

void FindContacts(const std::vector<Placed>& first, const std::vector<Placed>& second) {
    if (&first == &second) {
        ForNearPairs(first, first, [](const Placed& a, const Placed& b) {
            if (&a < &b) {
                TestPair(a, b);
            }
        });
    } else if (first.size() <= second.size()) {
        ForNearPairs(first, second, [](const Placed& a, const Placed& b) { TestPair(a, b); });
    } else {
        ForNearPairs(second, first, [](const Placed& b, const Placed& a) { TestPair(a, b); });
    }
}

bool Contains(const std::vector<Contact>& sorted, const Contact& contact) {
    return std::ranges::binary_search(sorted, contact.Key(), {}, &Contact::Key);
}

void Deliver(Collider& own, Collider& other, void (Component::*hook)(Collider&)) {
    const SceneObject& object = own.Object();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& receiver = *object.Components()[i];
        if (receiver.IsLive() && receiver.HasHadFirstFrame()) {
            Contained("overlap", &receiver, [&] { (receiver.*hook)(other); });
        }
    }
}

void DeliverToWatchers(Collider& first, Collider& second, void (Component::*hook)(Collider&)) {
    if (first.reportsStay) {
        Deliver(first, second, hook);
    }
    if (second.reportsStay) {
        Deliver(second, first, hook);
    }
}

[[gnu::always_inline]] inline void Fetch(const void* start, std::size_t from, std::size_t to) {
    for (std::size_t offset = from; offset < to; offset += CACHE_LINE_BYTES) {
        __builtin_prefetch(static_cast<const char*>(start) + offset);
    }
}

void Grid::File(std::span<const Placed> shapes) {
    area = shapes.front().bounds;
    for (const Placed& shape : shapes) {
        area = {glm::min(area.min, shape.bounds.min), glm::max(area.max, shape.bounds.max)};
    }
    // About one cell a shape, square, and no more across than the limit.
    const Vector2 size = area.Size();
    const float side = std::sqrt(size.x * size.y / static_cast<float>(shapes.size()));
    const auto across = [&](float length) {
        const float cells = side > 0 ? std::ceil(length / side) : 1;
        return static_cast<int>(std::clamp(cells, 1.0f, float{MAX_CELLS_ACROSS}));
    };
    columns = across(size.x);
    rows = across(size.y);
    perCell = {size.x > 0 ? columns / size.x : 0, size.y > 0 ? rows / size.y : 0};

    // Counted first, then placed, so that each cell's entries lie together.
    starts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    bounds.clear();
    for (const Placed& shape : shapes) {
        bounds.push_back(shape.bounds);
        for (int row = Row(shape.bounds.min.y); row <= Row(shape.bounds.max.y); ++row) {
            for (int column = Column(shape.bounds.min.x); column <= Column(shape.bounds.max.x);
                 ++column) {
                ++starts[row * columns + column + 1];
            }
        }
    }
    for (std::size_t cell = 1; cell < starts.size(); ++cell) {
        starts[cell] += starts[cell - 1];
    }
    entries.resize(static_cast<std::size_t>(starts.back()));
    for (int index = 0; index < static_cast<int>(shapes.size()); ++index) {
        const Rect& shape = shapes[index].bounds;
        for (int row = Row(shape.min.y); row <= Row(shape.max.y); ++row) {
            for (int column = Column(shape.min.x); column <= Column(shape.max.x); ++column) {
                entries[starts[row * columns + column]++] = index;
            }
        }
    }
    // Placing moved each start to the next cell's; move them back.
    for (std::size_t cell = starts.size() - 1; cell > 0; --cell) {
        starts[cell] = starts[cell - 1];
    }
    starts[0] = 0;
}

template <class Visit>
void Grid::ForEachNear(const Rect& near, const Visit& visit) const {
    if (!near.Overlaps(area)) {
        return;
    }
    for (int row = Row(near.min.y); row <= Row(near.max.y); ++row) {
        for (int column = Column(near.min.x); column <= Column(near.max.x); ++column) {
            const int cell = row * columns + column;
            for (int entry = starts[cell]; entry < starts[cell + 1]; ++entry) {
                const int index = entries[entry];
                const Rect& shape = bounds[index];
                if (!shape.Overlaps(near)) {
                    continue;
                }
                // Both lie in every cell of their common corner, so only that cell tells of them.
                if (Column(std::max(shape.min.x, near.min.x)) == column &&
                    Row(std::max(shape.min.y, near.min.y)) == row) {
                    visit(index);
                }
            }
        }
    }
}

}  // namespace

void Overlaps::Add(Collider& collider) {
    collider.liveIndex = static_cast<int>(tables->live.size());
    collider.life = ++tables->lastLife;
    collider.hasLastCentre = false;
    tables->live.push_back(&collider);
    tables->liveObjects.push_back(&collider.Object());
}

void Overlaps::Remove(Collider& collider) {
    tables->live.back()->liveIndex = collider.liveIndex;
    tables->live[collider.liveIndex] = tables->live.back();
    tables->live.pop_back();
    tables->liveObjects[collider.liveIndex] = tables->liveObjects.back();
    tables->liveObjects.pop_back();
    collider.life = 0;
}

std::span<Collider* const> Overlaps::Live() {
    return tables->live;
}

void Overlaps::LetMeet(int first, int second) {
    std::erase(tables->meetings, std::pair{first, second});
    std::erase(tables->meetings, std::pair{second, first});
    tables->meetings.emplace_back(first, second);
    tables->layersThatMeet |= MaskOf(first) | MaskOf(second);
}

void Overlaps::FindAndReport() {
    SortIntoLayers();
    tables->contacts.clear();
    for (const auto& [first, second] : tables->meetings) {
        FindContacts(tables->layers[first], tables->layers[second]);
    }
    ReportContacts();
    std::ranges::sort(tables->contacts, {}, &Contact::Key);
    ReportExits();
    std::swap(tables->contacts, tables->earlier);
}

void Overlaps::SortIntoLayers() {
    for (std::vector<Placed>& layer : tables->layers) {
        layer.clear();
    }
    const std::vector<Collider*>& live = tables->live;
    const std::vector<SceneObject*>& objects = tables->liveObjects;
    for (std::size_t index = 0; index < live.size(); ++index) {
        // Both are known from the two lists, so neither waits for the other to arrive. An object's
        // second line is read only to bring a stale transform up to date.
        if (index + 2 * FETCH_DISTANCE < live.size()) {
            Fetch(live[index + 2 * FETCH_DISTANCE], Collider::HOT_FROM, sizeof(Collider));
            Fetch(objects[index + 2 * FETCH_DISTANCE], 0, CACHE_LINE_BYTES);
        }
        if (index + FETCH_DISTANCE < live.size() && objects[index + FETCH_DISTANCE]->worldIsStale) {
            Fetch(objects[index + FETCH_DISTANCE], CACHE_LINE_BYTES, SceneObject::HOT_BYTES);
        }
        Collider* collider = live[index];
        const SceneObject& object = *objects[index];
        if (!(tables->layersThatMeet & MaskOf(object.layer))) {
            continue;
        }
        Rect bounds = collider->BoundsUnder(object.WorldTransform());
        if (!std::isfinite(bounds.min.x + bounds.min.y + bounds.max.x + bounds.max.y)) {
            continue;
        }
        Vector2 travel{0, 0};
        if (collider->swept) {
            const Vector2 centre = bounds.Centre();
            if (std::exchange(collider->hasLastCentre, true)) {
                travel = centre - collider->lastCentre;
            }
            collider->lastCentre = centre;
            bounds.min = glm::min(bounds.min, bounds.min - travel);
            bounds.max = glm::max(bounds.max, bounds.max - travel);
        }
        tables->layers[object.layer].push_back({bounds, travel, collider, collider->life});
    }
}

void Overlaps::ReportContacts() {
    const auto isOn = [](const Side& side) {
        return side.collider && side.collider->life == side.life;
    };
    for (const Contact& contact : tables->contacts) {
        if (!isOn(contact.first) || !isOn(contact.second)) {
            continue;
        }
        Collider& first = *contact.first.collider;
        Collider& second = *contact.second.collider;
        if (Contains(tables->earlier, contact)) {
            DeliverToWatchers(first, second, &Component::OnOverlapStay);
        } else {
            Deliver(first, second, &Component::OnOverlapEnter);
            Deliver(second, first, &Component::OnOverlapEnter);
        }
    }
}

void Overlaps::ReportExits() {
    for (const Contact& contact : tables->earlier) {
        Collider* first = contact.first.collider.Get();
        Collider* second = contact.second.collider.Get();
        const bool bothOn = first && second && first->life == contact.first.life &&
                            second->life == contact.second.life;
        if (bothOn && !Contains(tables->contacts, contact)) {
            DeliverToWatchers(*first, *second, &Component::OnOverlapExit);
        }
    }
}
