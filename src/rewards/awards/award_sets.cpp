/*
 * Turns the JSON texts of an award into plain numbers and flags. Each Parse reads its text without
 * throwing and then asks CountIn for the fields by name, so a text that is no JSON object yields a
 * set of zeros.
 */
#include "rewards/awards/award_sets.h"

#include <fmt/format.h>

#include "engine/platform/json.h"

namespace {

// clang-format off
constexpr std::array<const char*, Set1::GOODS_COUNT> GOODS_FIELDS{
    "coin", "B", "DanB", "DanP", "Heart", "Bomb", "Shield",
    "SungDo", "SungXanh", "SungVang", "SungDuoi", "SungLaser",
    "SungLan", "SungXuyen", "SungHaiTac", "SungHuyDiet", "Sung10",
    "pice", "normalChest", "epicChest"};
// clang-format on

Json ParseLeniently(std::string_view json) {
    // The last argument turns exceptions off: a malformed text becomes a discarded value, in which
    // CountIn finds no field.
    return Json::parse(json, nullptr, false);
}

int CountIn(const Json& set, const std::string& field) {
    // Takes whole numbers from 0 up to the largest int. 5 gives 5, while -5, 2.5, "5" and
    // 3000000000 give 0.
    const auto found = set.find(field);
    const bool fits = found != set.end() && found->is_number_unsigned() &&
                      found->get<std::uint64_t>() <= std::numeric_limits<int>::max();
    return fits ? found->get<int>() : 0;
}

}  // namespace

Set1 Set1::Parse(std::string_view json) {
    const Json fields = ParseLeniently(json);
    Set1 set;
    for (std::size_t i = 0; i < set.goods.size(); ++i) {
        set.goods[i] = CountIn(fields, GOODS_FIELDS[i]);
    }
    for (std::size_t i = 0; i < set.drones.size(); ++i) {
        set.drones[i] = CountIn(fields, fmt::format("Drone{}", i + 1)) != 0;
    }
    set.level = CountIn(fields, "level");
    set.Vip = CountIn(fields, "Vip");
    set.VipPoint = CountIn(fields, "VipPoint");
    set.eventCoin = CountIn(fields, "eventCoin");
    return set;
}

Set2 Set2::Parse(std::string_view json) {
    return {CountIn(ParseLeniently(json), "Data")};
}
