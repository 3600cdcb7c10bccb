#include "social/leaderboards/demo.h"

void demo::loadlistall() {}
void demo::loadlistfre() {}
