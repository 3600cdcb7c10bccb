// The engine's heartbeat. Whoever owns the process (the game, the driver, a test) calls Step sixty
// times for each second of play; drawing is separate and optional.
#pragma once

class Engine {
public:
    /// One logic step: input; network replies; first-frame hooks; bodies and overlaps; frame hooks;
    /// sequences and scheduled calls; tweens, animators and particles; late hooks; end-of-frame
    /// waits; destruction; scene swap; store commit; what the step sent leaves.
    static void Step();

    /// Tells every live component that the game went to the background or came back.
    static void SetInBackground(bool inBackground);

    /// Switches off and destroys every object, survivors included, then commits the store.
    static void Shutdown();
};
