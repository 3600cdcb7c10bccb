// A message from the game's operators, as `UIDialogMessage` shows it.
#pragma once

#include <string>

struct Message {
    std::string Content;
    std::string Url;
    /// Not 0 when the message links to a page.
    int type = 0;
};
