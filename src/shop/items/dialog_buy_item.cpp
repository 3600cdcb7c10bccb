/*
 * Slides the question into view, keeps the two callbacks until a button is pressed, then runs the
 * chosen one and puts the panel away.
 */
#include "shop/items/dialog_buy_item.h"

#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/motion/tween.h"
#include "engine/ui/text.h"

void DialogBuyItem::Show(int item, int gold, Action OnYesAction, Action OnNoAction) {
    constexpr float SLIDE_SECONDS = 0.3f;
    checkShow = true;
    panel->SetActive(true);
    Tween::MoveY(Object(), 0, SLIDE_SECONDS);
    YesAction = std::move(OnYesAction);
    NoAction = std::move(OnNoAction);
    images->ChangeImageUI(item);
    goldText->SetText(Grouped(gold));
}

void DialogBuyItem::Answer(Action action) {
    if (action) {
        action();
    }
    Hide();
}

void DialogBuyItem::Hide() {
    // The slide must stop first, or a press during its 0.3 seconds would leave it moving the panel
    // away from the restored position.
    Tween::KillAll(Object());
    Object().SetPosition(savePosition);
    checkShow = false;
    panel->SetActive(false);
}
