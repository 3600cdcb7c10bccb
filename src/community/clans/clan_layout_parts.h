// The pieces that the clan screen and its popups share: the popup shell, the list rows and the
// crest with its shine.
#pragma once

#include <string>
#include <string_view>

#include "core/screens/screens.h"

class Button;
class ClanHomeManager;
class HandleListClanInfor;
class HandleListMemberInfor;
class PopupClan;
class Text;

inline constexpr float CLAN_ROW_WIDTH = 600;
inline constexpr float CLAN_POPUP_WIDTH = 660;

struct ClanPopupShell {
    SceneObject& root;
    SceneObject& panel;
    SceneObject& content;
};

/// A switched-off popup over the screen, with its title and its close button; `animated` gives it
/// the opening that plays when it is switched on and the closing that "state" 1 starts.
ClanPopupShell AddClanPopupShell(SceneObject& layer, std::string_view name, const Caption& title,
                                 Vector2 size, bool animated = true);

/// A shell with the popup's component on its root.
template <class Popup>
Popup& AddClanPopup(SceneObject& layer, std::string_view name, const Caption& title, Vector2 size,
                    bool animated = true) {
    return AddClanPopupShell(layer, name, title, size, animated).root.template Add<Popup>();
}

/// Where a popup of `AddClanPopup` takes its widgets.
SceneObject& ClanPopupContent(PopupClan& popup);

struct ClanStepper {
    Button& left;
    Text& value;
    Button& right;

    /// Hands the three parts to the popup's fields.
    template <class ButtonField, class TextField>
    void Into(ButtonField& leftField, TextField& valueField, ButtonField& rightField) const {
        leftField = left;
        valueField = value;
        rightField = right;
    }
};

/// A caption, then a value between a left and a right button; with an icon the value is an amount.
ClanStepper AddClanStepper(SceneObject& parent, std::string_view name, const Spot& spot,
                           const Caption& caption, std::string_view leftName,
                           std::string_view rightName, const std::string& start, Sprite icon = {});

/// A crest whose shine shows for a VIP picture.
Image& AddCrest(SceneObject& parent, std::string_view name, const Spot& spot);

/// Rows in a scroll list; with `ranked`, each shows its place.
HandleListClanInfor& AddClanList(SceneObject& parent, std::string_view name, const Spot& spot,
                                 int rows, bool ranked);
HandleListMemberInfor& AddMemberList(SceneObject& parent, std::string_view name, const Spot& spot,
                                     int rows);

/// Builds every popup of the clan screen on `layer` and hands them to the screen.
void AddClanPopups(SceneObject& layer, ClanHomeManager& home);
/// The popups that create and edit a clan and choose its picture.
void AddClanFormPopups(SceneObject& layer, ClanHomeManager& home);
