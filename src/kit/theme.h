// The game's colours, type sizes and measures. Screens take them from here, never from a literal.
#pragma once

#include "engine/math/color.h"

namespace Theme {

inline constexpr Color TEXT = Color::Hex(0xf2f6ff);
inline constexpr Color MUTED = Color::Hex(0x9fb0dc);
inline constexpr Color CYAN = Color::Hex(0x7fdcff);
inline constexpr Color BLUE = Color::Hex(0x2b8fe6);
inline constexpr Color GOLD = Color::Hex(0xffd25e);
inline constexpr Color AMBER = Color::Hex(0xff9f2a);
inline constexpr Color CRYSTAL = Color::Hex(0xd58cff);
inline constexpr Color GOOD = Color::Hex(0x6ff0a0);
inline constexpr Color DANGER = Color::Hex(0xff4d73);
/// The heads-up display of a special mission. The player's side never wears enemy fire's red.
inline constexpr Color SPECIAL_MISSION = CRYSTAL;
/// For text on amber.
inline constexpr Color INK = Color::Hex(0x2a1600);
inline constexpr Color NIGHT = Color::Hex(0x04071a);
/// Laid over a screen while a dialog is up.
inline constexpr Color DIM = NIGHT.WithAlpha(0.84f);
/// Names of a battle's difficulty, from the gentlest: easy, medium, hard, crazy. They warm up as
/// the battle gets harder, and none is the red of a warning.
inline constexpr Color DIFFICULTY[] = {CYAN, GOLD, AMBER, CRYSTAL};
/// Where the campaign's difficulties start in `DIFFICULTY`: its gentlest is medium.
inline constexpr int CAMPAIGN_DIFFICULTY = 1;

inline constexpr float BANNER_TYPE = 76;
inline constexpr float TITLE_TYPE = 40;
inline constexpr float HEADING_TYPE = 30;
inline constexpr float BODY_TYPE = 27;
inline constexpr float SMALL_TYPE = 22;
/// Long translations shrink down to this.
inline constexpr float SMALLEST_TYPE = 16;

/// From the edge of the screen, and between neighbours.
inline constexpr float MARGIN = 24;
inline constexpr float GAP = 14;
inline constexpr float TOUCH_SIZE = 76;
inline constexpr float BUTTON_HEIGHT = 96;
inline constexpr float ROW_HEIGHT = 70;
inline constexpr float POPUP_WIDTH = 620;
/// The band at the top of a menu that belongs to the back button and the wallet.
inline constexpr float TOP_BAR_HEIGHT = 112;

}  // namespace Theme
