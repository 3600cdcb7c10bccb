// The three sets of an award, read from their JSON texts. The texts come from outside, so whatever
// is absent, malformed or negative reads as 0.
#pragma once

#include <array>
#include <string_view>

/// One of the first set's goods.
struct Infor1 {
    /// From 1, into `Set1::goods`.
    int id = 0;
    int data = 0;

    bool operator==(const Infor1&) const = default;
};

struct Set1 {
    static constexpr int GOODS_COUNT = 20;
    /// Ships 1 to 10 have this id and the next nine.
    static constexpr int FIRST_SHIP_ID = 8;

    static Set1 Parse(std::string_view json);

    /// Amounts by id, less one.
    std::array<int, GOODS_COUNT> goods{};
    /// By mini ship, less one.
    std::array<bool, 7> drones{};
    int level = 0;
    int Vip = 0;
    int VipPoint = 0;
    int eventCoin = 0;
};

/// Picks an entry, from 1, of a table of the gift screen; 0 for none.
struct Set2 {
    static Set2 Parse(std::string_view json);

    int Data = 0;
};

using Set3 = Set2;
