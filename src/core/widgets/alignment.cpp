/*
 * Keeps widgets sized, placed and moving from frame to frame. ContentScaler sets its size before
 * asking for alignment, so a position derived from that size is up to date. ScrollRectMovement
 * drifts its content by itself, pausing for touches.
 */
#include "core/widgets/alignment.h"

#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"

void PositionAlign::AlignPosition() {
    const Vector2 size = parent->Size();
    // With a parent 200 wide, a right padding of 10 gives 210, and otherwise a left padding of 10
    // gives 190.
    const float x = fromLeft ? size.x + rightPadding : size.x - leftPadding;
    Widget::Of(Object()).SetAnchoredPosition({x, -size.y - topPadding});
}

void ContentScaler::OnLateFrame() {
    Widget::Of(Object()).SetSize(refRectTransform->Size() + Vector2(paddindWidth, paddingHeight));
    if (positionAlign) {
        positionAlign->AlignPosition();
    }
}

void ScrollRectMovement::OnCreate() {
    initContentPos = Widget::Of(Object()).AnchoredPosition();
    movesFrom = startMoveDelay;
}

void ScrollRectMovement::OnFrame() {
    if (isInTouch || Time::RealNow() < movesFrom) {
        return;
    }
    Widget& content = Widget::Of(Object());
    Vector2 position = content.AnchoredPosition() + Vector2(0, autoMoveSpeed * Time::Delta());
    if (position.y >= topContentMovementHigh) {
        Log::Info("mTransform.position.y{}topContentMovementHigh{}", Object().Position().y,
                  topContentMovementHigh);
        // Starts over from the stored position, dropping any overshoot.
        position = initContentPos;
    }
    content.SetAnchoredPosition(position);
}

void ScrollRectMovement::OnPointerUp() {
    isInTouch = false;
    // The drift resumes after this delay, measured on the real clock.
    movesFrom = Time::RealNow() + touchReturnMoveDelay;
}
