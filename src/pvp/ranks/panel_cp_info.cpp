#include "pvp/ranks/panel_cp_info.h"

void PanelCPInfo::Show() {}
