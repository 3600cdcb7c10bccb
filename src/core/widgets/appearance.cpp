/*
 * Each component rewrites the look of its own object: the draw order once, the text's alpha and
 * the screen angle every frame, and the timed fade as a sequence started by each enable.
 */
#include "core/widgets/appearance.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

void SetLayer::OnFirstFrame() {
    Object().drawOrder = DrawOrder{layer, orderLayer};
    if (timeLife > 0 && !dontDes) {
        Object().DestroyAfter(timeLife);
    }
}

void FadeText::OnFrame() {
    constexpr float FADE_PER_FRAME = 0.01f;
    Text& text = Object().Require<Text>();
    if (text.color.a > 0) {
        text.color = Color::WHITE.WithAlpha(std::max(0.0f, text.color.a - FADE_PER_FRAME));
    }
}

void BillBoard::OnFrame() {
    const Camera* camera = Camera::Main();
    Object().SetAngle(camera ? camera->Object().Angle() : 0);
}

void Fader::OnEnable() {
    Start(Fade());
}

Sequence Fader::Fade() {
    const Ref<Tintable> target = Object().Require<Tintable>();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        target->SetAlpha(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the exact end value, so it is set here. With `seconds` at 0 the loop
    // is skipped and this is the whole fade.
    target->SetAlpha(to);
    if (to == 0) {
        Object().SetActive(false);
    }
}
