#include "enemies/effects/thunder_effect.h"

// PENDING
void ThunderEffect::Setup(Vector2, Vector2) {}

// PENDING
void ThunderEffect::ShowStartPoint(bool) {}

// PENDING
void ThunderEffect::ShowEndPoint(bool) {}

// PENDING
void ThunderEffect::SetOrderLayer(int, int) {}

// PENDING
void ThunderEffect::AddColliderToLine(LineRenderer&, Vector2, Vector2) {}
