// Counts the days on which the player has come back: their total, the streak, and the place in the
// 28-day gift cycle. Counting begins once the first two levels are cleared.
#pragma once

#include "engine/platform/date_time.h"

namespace LoginCalendar {

/// Advances the `LoginDays` counters if `now` is on a new day, and answers whether it was.
bool CountVisit(DateTime now);

}  // namespace LoginCalendar
