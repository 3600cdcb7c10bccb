#include "social/flags/flag_manager.h"

void FlagManager::LoadData(std::string_view) {}
