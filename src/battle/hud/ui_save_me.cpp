#include "battle/hud/ui_save_me.h"

// PENDING
void UISaveMe::ClickSkip() {}

// PENDING
void UISaveMe::StopCountDown() {}

// PENDING
void UISaveMe::ResumeCountDown() {}
