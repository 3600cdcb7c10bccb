// Finds, once a step, which live shapes on meeting layers overlap, and tells their objects.
// Game code reaches it through `Physics` and the overlap hooks.
#pragma once

#include <span>

#include "engine/physics/collider.h"

class Overlaps {
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static std::span<Collider* const> Live();
    static void LetMeet(int first, int second);

    static void FindAndReport();

private:
    static void SortIntoLayers();
    static void ReportContacts();
    static void ReportExits();
};
