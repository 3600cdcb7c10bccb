#include "battle/flow/camera_follow.h"

// PENDING
void CameraFollow::ShakeCamera() {}
