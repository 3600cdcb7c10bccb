// The values of `GameManager::countMove`: where the ship is on its way through a battle.
#pragma once

namespace ShipPhase {

inline constexpr int NEW = 0;
/// Can be steered, but holds its fire.
inline constexpr int ENTERING = 1;
inline constexpr int PLAYING = 2;
// The exit flight after a win.
inline constexpr int BACKING_UP = 3;
inline constexpr int LEAVING = 4;
inline constexpr int GONE = 5;

}  // namespace ShipPhase
