// The event coins that the levels of a timed event pay. The event screen promises them and the
// battle pays them; level n is element n - 1.
#pragma once

#include <array>

namespace EventLevels {

inline constexpr int COUNT = 20;

inline constexpr std::array<int, COUNT> WIN_BONUS{100,  150,  200,  250,  300,  400,  500,
                                                  600,  750,  900,  1050, 1200, 1400, 1600,
                                                  1800, 2000, 2250, 2500, 2750, 3000};
inline constexpr std::array<int, COUNT> COINS_PER_WAVE{1, 1, 1, 1, 2, 2, 2, 2, 3, 3,
                                                       3, 4, 4, 4, 4, 5, 5, 5, 5, 5};

}  // namespace EventLevels
