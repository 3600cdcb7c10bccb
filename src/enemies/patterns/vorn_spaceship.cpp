#include "enemies/patterns/vorn_spaceship.h"

// PENDING
void VornSpaceship::Explosion() {}

// PENDING
void VornSpaceship::CreateEff() {}
