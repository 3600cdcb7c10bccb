/*
 * Inverts a plane transform by exchanging its axis parts over the determinant, then placing the
 * origin.
 */
#include "engine/math/affine.h"

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) {
        return {{0, 0}, {0, 0}, {0, 0}};
    }
    Affine inverse{Vector2{yAxis.y, -xAxis.y} / determinant,
                   Vector2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverse axes already set, since Direction reads them.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}
