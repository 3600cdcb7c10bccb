#include "enemies/basic/e_bull.h"

// PENDING
void EBull::HitFlore() {}
