// The popup that explains the player's combat power and league.
// TODO(pvp): the popup. Until then asking for it shows nothing.
#pragma once

class PanelCPInfo {
public:
    static void Show();
};
