/*
 * Keeps a textured line, and a box collider if one was asked for, stretched between two objects
 * that may move. `Setup` places the ends and picks a random first picture; `OnFrame` then follows
 * the ends and changes the picture every 0.05 seconds of game time. Both restart the flicker timer
 * through `ShowFrame`.
 */
#include "enemies/effects/thunder_effect.h"

#include "enemies/patterns/vorn_util.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"
#include "kit/layers.h"

namespace {

constexpr int FRAME_COUNT = 3;
constexpr float FRAME_SECONDS = 0.05f;
constexpr float LINE_OBJECT_LENGTH = 3.5f;
constexpr float BOX_WIDTH = 0.5f;
constexpr int ORDER_OVER_BODIES = 5;

// Centres the object between the two points and turns it toward the end, so the caller only has to
// give it the right length.
void Span(SceneObject& object, Vector2 start, Vector2 end) {
    object.SetPosition((start + end) / 2.0f);
    VornTransformExtention::LookAt2D(object, end);
}

}  // namespace

void ThunderEffect::OnFirstFrame() {
    if (!isCreateBox) {
        return;
    }
    SceneObject& box = m_LineRenderer->Object().AddChild("LineCollider");
    box.tag = Tag::ENEMY_SHIELD;
    box.layer = HitLayer::OBSTACLE;
    lineCollider = box.Add<Collider>(Shape::Box({BOX_WIDTH, BOX_WIDTH}));
    // Still a half-unit square that spans nothing, so it stays off until `AddColliderToLine` has
    // sized and placed it.
    lineCollider->SetEnabled(false);
}

void ThunderEffect::Setup(Vector2 start, Vector2 end) {
    m_StartObject->SetPosition(start);
    m_EndObject->SetPosition(end);
    m_LineRenderer->points = {start, end};
    if (m_LineObject) {
        Span(*m_LineObject, start, end);
        // Ends 7 units apart give a scale of 7 / 3.5 = 2 along the line, while the thickness stays
        // at 1.
        m_LineObject->SetLocalScale({Distance(start, end) / LINE_OBJECT_LENGTH, 1});
    }
    ShowFrame(Random::Int(0, FRAME_COUNT));
    SetOrderLayer(DrawLayer::EFFECTS.layer, ORDER_OVER_BODIES);
}

void ThunderEffect::OnFrame() {
    // An end can go down with the enemy that carried it.
    if (!m_StartObject || !m_EndObject) {
        // The line and its collider then stay as they were last set.
        return;
    }
    const Vector2 start = m_StartObject->Position();
    const Vector2 end = m_EndObject->Position();
    m_LineRenderer->points = {start, end};
    AddColliderToLine(start, end);
    m_Timer -= Time::Delta();
    if (m_Timer <= 0) {
        // The upper bound is excluded, so this moves on by 1 or 2 out of 3 and never repeats the
        // current picture: from 2 it goes to 0 or 1.
        ShowFrame((currentIndex + Random::Int(1, FRAME_COUNT)) % FRAME_COUNT);
    }
}

void ThunderEffect::ShowFrame(int index) {
    m_Timer = FRAME_SECONDS;
    currentIndex = index;
    // `at` throws when the list holds fewer pictures than the index needs, hence the minimum of
    // three.
    m_LineRenderer->sprite = m_SpriteList.at(index);
}

void ThunderEffect::ShowStartPoint(bool shown) {
    m_StartObject->SetActive(shown);
}

void ThunderEffect::ShowEndPoint(bool shown) {
    m_EndObject->SetActive(shown);
}

void ThunderEffect::SetOrderLayer(int layer, int order) {
    m_LineRenderer->Object().drawOrder = DrawOrder{layer, order};
}

void ThunderEffect::AddColliderToLine(Vector2 start, Vector2 end) {
    if (lineCollider) {
        lineCollider->SetEnabled(true);
        // The length goes into x, so the box relies on `Span` to turn it along the line. A bolt
        // made without a box skips all of this.
        lineCollider->shape.size = {Distance(start, end), BOX_WIDTH};
        Span(lineCollider->Object(), start, end);
    }
}
