/*
 * Animates what a result already holds. FigureCountUp takes its goal from the label's own text,
 * then rewrites the label on each late frame until the original text is back. StarReveal waits
 * between stars and asks for the count as it goes, and FadeInOnEnable restarts from clear whenever
 * its object is switched on. They run on real time, so a slowed or stopped game clock does not
 * hold them up.
 */
#include "battle/results/flourishes.h"

#include <algorithm>
#include <cctype>

#include "core/state/clip_names.h"
#include "core/utilities/text_extensions.h"
#include "engine/audio/audio.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"

void FigureCountUp::OnLateFrame() {
    constexpr float COUNT_SECONDS = 0.55f;
    Text& label = Object().Require<Text>();
    // The goal is read on the first late frame, not on creation, so that a dialog can write its
    // figures in OnEnable first.
    if (finalText.empty()) {
        ReadGoal(label.GetText());
    }
    // A text other than the last one written here means that someone else owns the label now, such
    // as the gold doubling. Writing on would undo their figure.
    if (label.GetText() != shownText) {
        SetEnabled(false);
        return;
    }
    elapsed += Time::RealDelta();
    // Stays at 1 during the delay, so the figure holds at 0. The square slows the count towards
    // its end: halfway through, `left` is 0.5 and a goal of 1000 shows 750.
    const float left = 1 - std::clamp((elapsed - delay) / COUNT_SECONDS, 0.0f, 1.0f);
    const auto figure = static_cast<std::int64_t>(static_cast<double>(goal) * (1 - left * left));
    // The last step puts back the original text itself, so no rounding or regrouping can alter the
    // true figure.
    shownText = left > 0 ? (finalText.starts_with('+') ? "+" : "") + Grouped(figure) : finalText;
    label.SetText(shownText);
    SetEnabled(left > 0);
}

void FigureCountUp::ReadGoal(const std::string& text) {
    finalText = text;
    shownText = text;
    // Only digits count, so "+1,250" gives 1250 whatever the separator. The letter is unsigned
    // because std::isdigit is undefined for negative values, which the bytes of a non-ASCII
    // separator could be.
    for (const unsigned char letter : text) {
        if (std::isdigit(letter)) {
            goal = goal * 10 + (letter - '0');
        }
    }
}

Sequence StarReveal::Reveal() {
    constexpr float SECONDS_APART = 0.3f;
    constexpr float PITCH_STEP = 0.12f;
    for (int i = 0; i < std::ssize(stars); ++i) {
        co_await RealSeconds(SECONDS_APART);
        // Asked after the wait, so a star that the dialog stores while it opens is included.
        if (i >= countEarned()) {
            co_return;
        }
        stars[i]->SetActive(true);
        Audio::PlayOneShot(ClipNames::SOUND_COIN, 1, 1 + PITCH_STEP * static_cast<float>(i));
    }
}

void FadeInOnEnable::OnEnable() {
    constexpr float SECONDS = 0.35f;
    Group& group = Object().GetOrAdd<Group>();
    group.SetAlpha(0);
    Tween::Fade(group, 1, SECONDS).InRealTime();
}
