#include "enemies/enemies_builders.h"

// PENDING
void BuildArenaEdges(SceneObject&) {}
