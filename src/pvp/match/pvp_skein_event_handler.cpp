/*
 * Disconnect has an empty body, so calling it changes nothing.
 */
#include "pvp/match/pvp_skein_event_handler.h"

void PvPSkeinEventHandler::Disconnect() {}
