/*
 * Turns the raw numbers of a player record into the text and pictures that a view shows. The
 * functions keep no state of their own, but BestShip, and Power through it, take the ship by
 * reference and may raise it in the caller's record.
 */
#include "social/players/user_display.h"

#include <fmt/format.h>

#include "core/utilities/text_extensions.h"
#include "engine/ui/utf8.h"
#include "pvp/ranks/pvp_point_calculator.h"

namespace UserDisplay {

namespace {

constexpr int LIMIT_BASE = 10;
constexpr int POWER_BASE = 7;
constexpr int OLDER_COMBAT_SCALE = 10;

}  // namespace

std::string ProfileName(std::string_view name) {
    return Utf8::Substring(name, 0, PROFILE_NAME_LENGTH);
}

int BestShip(int& h) {
    if (h < LOWEST_SHOWN_SHIP) {
        h = LOWEST_SHOWN_SHIP;
    }
    return h;
}

int Limit(int f) {
    return f + LIMIT_BASE;
}

int Power(int g, int& h) {
    return g + BestShip(h) + POWER_BASE;
}

std::string CombatPower(int e) {
    // The zeros are added as text, so a large value cannot overflow an int.
    return fmt::format("{}000", e);
}

std::string OlderCombatPower(int e) {
    return fmt::to_string(e * OLDER_COMBAT_SCALE);
}

std::string EndlessWave(int b) {
    return Grouped(b);
}

std::string VipLabel(int vip, bool ownRow) {
    return ownRow || vip != 0 ? fmt::format("Vip {}", vip) : std::string();
}

Badge BadgeOf(int pvpPoint) {
    return BadgeOfLevel(PVPPointCalculator::GetLevelPvP(pvpPoint));
}

Badge BadgeOfLevel(int level) {
    // Toward zero, so that level 0 still has the first medal and no star.
    const int medal = (level - 1) / STARS_PER_MEDAL;
    // Level 7 gives medal (7 - 1) / 3 = 2 and 7 - 6 = 1 star; level 6 gives medal 1 and 3 stars.
    return {medal, level - STARS_PER_MEDAL * medal};
}

std::vector<Sprite> MedalPictures() {
    return {"medals/bronze", "medals/silver", "medals/gold", "medals/duel", "medals/tournament"};
}

}  // namespace UserDisplay
