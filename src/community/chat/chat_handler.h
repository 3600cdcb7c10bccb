// The connection to the chat service.
// TODO(chat): connecting. Until then there is nothing to disconnect.
#pragma once

class ChatHandler {
public:
    static void Disconnected();
};
