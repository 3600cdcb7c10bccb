// The shell of a popup: it swallows every tap that misses the popup, and plays the show and hide
// clips that the back key relies on. Call one of these once, right after adding the popup's class.
#pragma once

#include "core/popups/base_popup.h"
#include "kit/caption.h"
#include "kit/theme.h"

struct PopupFrame {
    /// What the header and the margins take from a panel's size; the rest is `content`.
    static constexpr float HEADER_HEIGHT = 104;
    static constexpr float PADDING = 32;

    /// The whole panel, whose corner takes `Kit::AddCloseButton`.
    SceneObject& panel;
    SceneObject& content;
    Text& title;
};

/// A framed panel in the middle of the screen, with its title over a rule.
PopupFrame AddPopupFrame(ZembraAPI::BasePopup& popup, const Caption& title, float height,
                         float width = Theme::POPUP_WIDTH);

/// For a popup with a look of its own: an empty box, as large as the screen, that comes and goes.
SceneObject& AddPopupSheet(ZembraAPI::BasePopup& popup);
