/*
 * Loads the next scene from its creation hook, keeping no state.
 */
#include "devtools/boss_tuning/zel_boss_test.h"

#include "engine/scene/scenes.h"

void ZelBossTest::OnCreate() {
    Scenes::Load("Buffer");
}
