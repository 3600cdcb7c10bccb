#include "community/chat/chat_handler.h"

void ChatHandler::Disconnected() {}
