#include "engine/physics/overlaps.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "engine/physics/hull.h"
#include "engine/physics/physics.h"
#include "engine/scene/immortal.h"
#include "engine/scene/look_ahead.h"
#include "engine/scene/scene_object.h"

namespace {

/// With so few shapes on one side, testing them all beats building a tree.
constexpr std::size_t MAX_SHAPES_WITHOUT_TREE = 8;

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

struct Tables {
    std::vector<Collider*> live;
    std::uint32_t lastLife = 0;
    std::vector<std::pair<int, int>> meetings;
    LayerMask layersThatMeet = 0;
    std::array<std::vector<Placed>, LAYER_COUNT> layers;
    b2DynamicTree tree;
    std::vector<int> leaves;
    std::vector<Contact> contacts;
    /// The last step's contacts, sorted by key.
    std::vector<Contact> earlier;
};

Immortal<Tables> tables;

b2AABB BoxOf(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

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
void ForNearPairs(std::vector<Placed>& few, const std::vector<Placed>& many, const Test& test) {
    if (few.size() <= MAX_SHAPES_WITHOUT_TREE) {
        for (const Placed& one : few) {
            for (const Placed& other : many) {
                test(one, other);
            }
        }
        return;
    }

    struct Visitor {
        const Test& test;
        const Placed& other;

        bool QueryCallback(int leaf) const {
            test(*static_cast<const Placed*>(tables->tree.GetUserData(leaf)), other);
            return true;
        }
    };
    for (Placed& one : few) {
        tables->leaves.push_back(tables->tree.CreateProxy(BoxOf(one.bounds), &one));
    }
    for (const Placed& other : many) {
        Visitor visitor{test, other};
        tables->tree.Query(&visitor, BoxOf(other.bounds));
    }
    for (const int leaf : tables->leaves) {
        tables->tree.DestroyProxy(leaf);
    }
    tables->leaves.clear();
}

void FindContacts(std::vector<Placed>& first, std::vector<Placed>& second) {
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

}  // namespace

void Overlaps::Add(Collider& collider) {
    collider.liveIndex = static_cast<int>(tables->live.size());
    collider.life = ++tables->lastLife;
    collider.hasLastCentre = false;
    tables->live.push_back(&collider);
}

void Overlaps::Remove(Collider& collider) {
    tables->live.back()->liveIndex = collider.liveIndex;
    tables->live[collider.liveIndex] = tables->live.back();
    tables->live.pop_back();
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
    for (std::size_t index = 0; index < tables->live.size(); ++index) {
        LookAhead(tables->live, index);
        Collider* collider = tables->live[index];
        const int layer = collider->Object().layer;
        if (!(tables->layersThatMeet & MaskOf(layer))) {
            continue;
        }
        Rect bounds = collider->WorldBounds();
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
        tables->layers[layer].push_back({bounds, travel, collider, collider->life});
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
