#include "home/settings/ui_setting.h"

// PENDING
void UISetting::Show() {}

// PENDING
void UISetting::ChangeLanguage(int) {}
