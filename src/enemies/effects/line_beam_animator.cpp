/*
 * Rebuilds a line's points, width and texture offset each frame from the objects it is tied to.
 * `UpdateBeam` moves the ends first, then chooses between a straight line and the node chain, and
 * puts the impact on the end position just refreshed. Enabling also runs it at once, so the beam
 * does not come back with old points.
 */
#include "enemies/effects/line_beam_animator.h"

#include <cmath>

#include "engine/math/numbers.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"

void LineBeamAnimator::OnCreate() {
    line = Object().Require<LineRenderer>();
}

void LineBeamAnimator::OnEnable() {
    ShowNodes(true);
    UpdateBeam();
}

void LineBeamAnimator::UpdateBeam() {
    FollowEnds();
    if (updateSize) {
        // With the defaults the step is (3 - 1.5) / (3 - 1) = 0.75, so a `widthMult` of 2 gives a
        // width of 2.25. A `maxMult` of 1 would divide by zero, so from there down the width stays
        // at `minWidth`.
        const float step = maxMult > 1 ? (maxWidth - minWidth) / (maxMult - 1) : 0;
        line->SetWidth(minWidth + step * (widthMult - 1));
    }
    if (chainNodes.size() > 1) {
        RunThroughNodes();
    } else {
        line->points = {startPos, endPos};
    }
    if (impact) {
        impact->SetPosition(endPos);
    }
    if (textureLengthScale > 0) {
        line->tileLength = textureLengthScale;
    }
    // Wrapped at one whole picture, so the offset does not grow for as long as the beam is on.
    line->tileOffset = Repeat(line->tileOffset - Time::Delta() * textureScrollSpeed, 1);
}

void LineBeamAnimator::FollowEnds() {
    if (startObj) {
        Object().SetPosition(startObj->Position());
    }
    if (updateStartPos) {
        startPos = Object().Position();
    }
    if (updateEndPos && endObj) {
        endPos = endObj->Position();
    }
}

void LineBeamAnimator::RunThroughNodes() {
    // Needs at least two nodes, as the caller checks; a single one would divide by zero. Three
    // nodes stand 90 degrees apart and, with `autoArc`, land at local (0, 2), (1, 0) and (0, -2).
    const int degreesApart = 180 / (static_cast<int>(chainNodes.size()) - 1);
    line->points.clear();
    int degrees = 0;
    for (const Ref<SceneObject>& node : chainNodes) {
        if (autoArc) {
            const float angle = static_cast<float>(degrees) * DEG_TO_RAD;
            node->SetLocalPosition({std::sin(angle), 2 * std::cos(angle)});
        }
        line->points.push_back(node->Position());
        degrees += degreesApart;
    }
}

void LineBeamAnimator::ShowNodes(bool shown) {
    for (const Ref<SceneObject>& node : chainNodes) {
        if (node) {
            node->SetActive(shown);
        }
    }
}
