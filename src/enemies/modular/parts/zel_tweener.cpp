/*
 * Moves an object to a local position, optionally and back.
 */
#include "enemies/modular/parts/zel_tweener.h"

#include "engine/scene/scene_object.h"

void ZelTweenPosition::PlayForward(bool reset) {
    // Recorded on the first play only, so replaying mid-move keeps the original start.
    if (!std::exchange(isFromSet, true)) {
        from = Object().LocalPosition();
    }
    twn.Kill();
    if (reset) {
        Object().SetLocalPosition(from);
    }
    twn = Tween::LocalMove(Object(), to, duration)
              .SetDelay(delay)
              .SetLoops(isPingPong ? 2 : 1, LoopKind::Yoyo);
}
