// What a layout file includes: the kit, and the few pieces that tie it to the game's languages,
// popups and scenes. core/dialogs/dialog_confirm_layout.cpp shows them at work.
#pragma once

#include "core/localization/tr.h"
#include "core/screens/menu_screen.h"
#include "core/screens/popup_frame.h"
#include "core/screens/words.h"
#include "engine/ui/button.h"
#include "kit/kit.h"
