/*
 * Gives GetTopEvent its empty body; calling it changes nothing.
 */
#include "social/cloud/firebase_manager.h"

void FirebaseManager::GetTopEvent() {}
