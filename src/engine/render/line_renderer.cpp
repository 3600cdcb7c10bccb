/*
 * Turns a list of points into a textured strip of triangles, for fixed lines and for trails alike.
 * Both kinds of ribbon only prepare world points and hand them to one shared routine, which walks
 * them in order, measures the way travelled, and makes a cut across the ribbon at each point. Each
 * pair of neighbouring cuts becomes a span, split further where the picture repeats. A trail
 * records its marks late in the frame and reads them back newest first when drawn, so its start is
 * at the object.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/numbers.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_data.h"
#include "engine/scene/time.h"

namespace {

/// Keeps the spike at a sharp bend to twice the width.
constexpr float MIN_MITRE_COSINE = 0.5f;

/// From the middle of a ribbon of width 2 to its left edge.
Vector2 SideAt(std::span<const Vector2> points, std::size_t index) {
    // At the first or last point one of these differences is zero, so the one real segment sets
    // the direction.
    const Vector2 in = Normalized(points[index] - points[index > 0 ? index - 1 : 0]);
    const Vector2 out = Normalized(points[std::min(index + 1, points.size() - 1)] - points[index]);
    const Vector2 along = Normalized(in + out);
    // Dividing by the cosine lengthens the side at a bend so that the ribbon keeps its width along
    // both segments. At a right angle the cosine is about 0.71 and the side about 1.41 long.
    const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), MIN_MITRE_COSINE});
    return Vector2(-along.y, along.x) / cosine;
}

/// A cut across a ribbon. `along` counts pictures from the start.
struct Section {
    Vector2 left;
    Vector2 right;
    Color color;
    float along = 0;
};

Section Between(const Section& from, const Section& to, float along) {
    const float t = InverseLerp(from.along, to.along, along);
    return {Lerp(from.left, to.left, t), Lerp(from.right, to.right, t),
            Lerp(from.color, to.color, t), along};
}

/// An atlas cannot wrap, so the span is cut wherever the picture starts over.
void DrawSpan(Painter& painter, const Patch& patch, const Section& from, const Section& to,
              bool additive) {
    if (!painter.CanSee(BoundsOf(Corners{from.right, to.right, to.left, from.left}))) {
        return;
    }
    // From 0.6 to 2.3 this draws 0.6 to 1, 1 to 2 and 2 to 2.3. A span that covers no way draws
    // nothing, so `Between` never divides by zero here.
    for (Section start = from; start.along < to.along;) {
        const float picture = std::floor(start.along);
        const Section end = Between(from, to, std::min(picture + 1, to.along));
        const auto vertex = [&](const Section& cut, bool isLeft) {
            // Counted from the picture where the piece starts, so a piece that ends at 2 ends on
            // the picture's far edge, not back on its near one.
            return Vertex{isLeft ? cut.left : cut.right, Ink(cut.color, additive),
                          patch.At({cut.along - picture, isLeft ? 1 : 0})};
        };
        painter.Triangle(*patch.texture, vertex(start, false), vertex(end, false),
                         vertex(end, true));
        painter.Triangle(*patch.texture, vertex(start, false), vertex(end, true),
                         vertex(start, true));
        start = end;
    }
}

}  // namespace

void Ribbon::DrawThrough(Painter& painter, const DrawState& state,
                         std::span<const Vector2> worldPoints) const {
    const float length = PathLength(worldPoints);
    // Written this way round so that NaN is turned away too; the length is a divisor below.
    if (!(length > 0)) {
        return;
    }
    const Patch patch = sprite ? sprite.Data()->Whole() : GlyphAtlas::Shared().WhiteBand();
    float travelled = 0;
    Section last;
    for (std::size_t i = 0; i < worldPoints.size(); ++i) {
        travelled += i > 0 ? Distance(worldPoints[i - 1], worldPoints[i]) : 0;
        const float t = travelled / length;
        const Vector2 side = SideAt(worldPoints, i) * Lerp(startWidth, endWidth, t) * 0.5f;
        // The width is applied in the world and only then taken to the view, so it scales with the
        // view.
        const Section section{state.worldToView.Point(worldPoints[i] + side),
                              state.worldToView.Point(worldPoints[i] - side),
                              state.tint * Lerp(startColor, endColor, t),
                              tileLength > 0 ? travelled / tileLength + tileOffset : t};
        if (i > 0) {
            DrawSpan(painter, patch, last, section, additive);
        }
        last = section;
    }
}

void LineRenderer::Draw(Painter& painter, const DrawState& state) {
    if (worldSpace) {
        DrawThrough(painter, state, points);
        return;
    }
    // Works on a copy, so the object's own points stay as they are. Only the points are
    // transformed: the object's scale does not widen the line.
    std::vector<Vector2> inWorld = points;
    for (Vector2& point : inWorld) {
        point = Object().ToWorld(point);
    }
    DrawThrough(painter, state, inWorld);
}

TrailRenderer::TrailRenderer() {
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::PreciseNow();
    // Runs even when not emitting, so that a trail switched to silence still runs out.
    std::erase_if(marks, [&](const Mark& mark) { return now - mark.time > seconds; });
    const Vector2 position = Object().Position();
    if (emitting && (marks.empty() || Distance(marks.back().position, position) >= minDistance)) {
        marks.push_back({position, now});
    }
}

void TrailRenderer::Draw(Painter& painter, const DrawState& state) {
    // Kept between calls to reuse its memory, and shared by all trails, so it must be emptied
    // first.
    static std::vector<Vector2> points;
    points.clear();
    // Joins the trail to an object that has not yet gone `minDistance` from its last mark. An
    // object exactly on the mark is left out, as it would repeat the point.
    if (emitting && !marks.empty() && marks.back().position != Object().Position()) {
        points.push_back(Object().Position());
    }
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        points.push_back(mark->position);
    }
    DrawThrough(painter, state, points);
}
