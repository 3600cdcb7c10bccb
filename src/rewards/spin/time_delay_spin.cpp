/*
 * Polls the free-turn countdown and the chests each frame to light a dot.
 */
#include "rewards/spin/time_delay_spin.h"

#include "core/inventory/item_manager.h"
#include "rewards/chests/chest_kind.h"

void TimeDelaySpin::OnFrame() {
    noti->SetActive(ItemManager::Instance().secFreeSpin <= 0 || ChestKind::CanOpenAny());
}
