#include "community/chat/chat_panel_manager.h"

Ref<ChatPanelManager> ChatPanelManager::Instance() {
    return {};
}
