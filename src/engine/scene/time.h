// Stepped time. Every step is the same 1/60 s of real time; the time scale says how much game
// time that is worth.
#pragma once

#include <cstdint>

class Time {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr float STEP_SECONDS = 1.0f / STEPS_PER_SECOND;
    static constexpr float MAX_SCALE = 10;

    /// Game seconds in this step. A change of scale shows here from the next step on.
    static float Delta() { return delta; }
    static float RealDelta() { return STEP_SECONDS; }

    static float Scale() { return scale; }
    static void SetScale(float value);

    /// Game seconds since start-up.
    static float Now() { return static_cast<float>(now); }
    static double PreciseNow() { return now; }
    /// Real seconds stepped since start-up.
    static float RealNow() { return static_cast<float>(PreciseRealNow()); }
    static double PreciseRealNow() { return static_cast<double>(frame) / STEPS_PER_SECOND; }
    static float SinceSceneLoad() { return static_cast<float>(now - sceneLoadedAt); }
    static std::int64_t Frame() { return frame; }

private:
    friend class Engine;
    friend class Scenes;

    static void BeginStep();

    static inline float scale = 1;
    static inline float delta = STEP_SECONDS;
    static inline double now = 0;
    static inline double sceneLoadedAt = 0;
    static inline std::int64_t frame = 0;
};
