// The pieces that the clan screen and its popups share: the popup shell, the list rows and the
// crest with its shine.
#pragma once

#include <string_view>

#include "core/screens/screens.h"

class ClanHomeManager;
class HandleListClanInfor;
class HandleListMemberInfor;
class PopupClan;

inline constexpr float CLAN_ROW_WIDTH = 600;

struct ClanPopupShell {
    SceneObject& root;
    SceneObject& panel;
    SceneObject& content;
};

/// A switched-off popup over the screen, with its title and its close button; `animated` gives it
/// the opening that plays when it is switched on and the closing that "state" 1 starts.
ClanPopupShell AddClanPopupShell(SceneObject& layer, std::string_view name, const Caption& title,
                                 Vector2 size, bool animated = true);

/// A crest whose shine shows for a VIP picture.
Image& AddCrest(SceneObject& parent, std::string_view name, const Spot& spot);

/// Rows in a scroll list; with `ranked`, each shows its place.
HandleListClanInfor& AddClanList(SceneObject& parent, std::string_view name, const Spot& spot,
                                 int rows, bool ranked);
HandleListMemberInfor& AddMemberList(SceneObject& parent, std::string_view name, const Spot& spot,
                                     int rows);

/// Builds every popup of the clan screen on `layer` and hands them to the screen.
void AddClanPopups(SceneObject& layer, ClanHomeManager& home);
