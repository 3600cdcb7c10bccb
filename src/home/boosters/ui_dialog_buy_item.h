// Offers one booster or start ship for gold. It charges nothing itself: the Yes action, which runs
// once the popup has gone, checks and pays.
#pragma once

#include <vector>

#include "core/popups/singleton_popup.h"
#include "engine/render/sprite.h"

class Image;
class Text;

class UIDialogBuyItem final : public ZembraAPI::SingletonPopup<UIDialogBuyItem> {
public:
    /// The number of ship 2, which the other ships follow.
    static constexpr int FIRST_SHIP_ITEM = 5;

    Ref<Text> txtGold;
    Ref<Text> txtEffect;
    Ref<Image> imgItem;
    std::vector<Sprite> listSprItem;

    /// `item` is 0 power-up, 1 super, 2 life, 3 bomb, 4 shield, or 5 to 13 for ships 2 to 10.
    void Show(int item, int gold, Action onYesAction, Action onNoAction = {});
    void OnClickYes();
    void OnClickNo();

private:
    Action YesAction;
    Action NoAction;
};
