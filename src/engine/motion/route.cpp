/*
 * Turns a list of points into a way that can be asked for a place by the share of its length
 * travelled. Lay builds the knots, walks each leg in samples and stores the running distance. At
 * and PointsReached search that table, so Lay must have run before either.
 */
#include "engine/motion/route.h"

#include <algorithm>

#include "engine/math/numbers.h"

namespace {

constexpr int SAMPLES_PER_CURVED_LEG = 12;
constexpr float SAME_PLACE = 1e-4f;

}  // namespace

void Route::Lay(Vector2 start, std::span<const Vector2> points, PathKind kind, PathEnd end) {
    givenPoints = static_cast<int>(points.size());
    startsOnFirstPoint = !points.empty() && Distance(start, points.front()) < SAME_PLACE;
    closed = end == PathEnd::Closed;
    samplesPerLeg = kind == PathKind::CatmullRom ? SAMPLES_PER_CURVED_LEG : 1;

    knots.assign(startsOnFirstPoint ? 0 : 1, start);
    knots.insert(knots.end(), points.begin(), points.end());
    // There must be at least one leg: with no points, or just one on the start, the lone knot is
    // doubled into a leg of no length. A closed route that already ends on its start gets no extra
    // leg.
    if (knots.size() == 1 || (closed && Distance(knots.front(), knots.back()) >= SAME_PLACE)) {
        knots.push_back(knots.front());
    }

    distances.assign(1, 0);
    Vector2 previous = knots.front();
    for (int leg = 0; leg < LegCount(); ++leg) {
        for (int sample = 1; sample <= samplesPerLeg; ++sample) {
            const Vector2 next = OnLeg(leg, static_cast<float>(sample) / samplesPerLeg);
            distances.push_back(distances.back() + Distance(previous, next));
            previous = next;
        }
    }
}

Vector2 Route::At(float share) const {
    const float distance = std::max(share, 0.0f) * distances.back();
    const auto after = std::ranges::upper_bound(distances, distance);
    if (after == distances.end()) {
        return knots.back();
    }
    // On a curved route, sample 17 with `within` at 0.5 is leg 1 at t = 5.5 / 12.
    const int sample = static_cast<int>(after - distances.begin()) - 1;
    const float within = InverseLerp(distances[sample], *after, distance);
    return OnLeg(sample / samplesPerLeg, (sample % samplesPerLeg + within) / samplesPerLeg);
}

int Route::PointsReached(float share) const {
    const auto after =
        std::ranges::upper_bound(distances, std::max(share, 0.0f) * distances.back());
    const int legsDone = static_cast<int>(after - distances.begin() - 1) / samplesPerLeg;
    // The leg that closes a route ends on no given point: three points and a start elsewhere make
    // four legs, and the cap keeps the answer at 3.
    return std::min(legsDone + (startsOnFirstPoint ? 1 : 0), givenPoints);
}

Vector2 Route::Knot(int index) const {
    if (closed) {
        // The last knot stands for the first again, so indices wrap by legs, not by knots.
        return knots[(index + LegCount()) % LegCount()];
    }
    return knots[std::clamp(index, 0, LegCount())];
}

Vector2 Route::OnLeg(int leg, float t) const {
    const Vector2 from = Knot(leg);
    const Vector2 to = Knot(leg + 1);
    if (samplesPerLeg == 1) {
        return Lerp(from, to, t);
    }
    const Vector2 before = Knot(leg - 1);
    const Vector2 after = Knot(leg + 2);
    const Vector2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vector2 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}
