// The JSON that the developer's tools write is read by people too: a float goes in as the shortest
// decimal that reads back as the same float, so that a share of 0.44 is written 0.44 and not as the
// double nearest to the float, 0.4399999976158142.
#pragma once

double ReadableNumber(float value);
