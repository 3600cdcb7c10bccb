// The popup in which the player picks a language. The choice takes effect at once, behind and in
// the popup itself, which stays open.
#pragma once

#include <vector>

#include "core/popups/singleton_popup.h"

class Button;
class Text;

class UIChooseLanguage final : public ZembraAPI::SingletonPopup<UIChooseLanguage> {
public:
    Ref<Button> btnClose;
    /// One of each for every language, in the order of `LanguageSetting`.
    std::vector<Ref<SceneObject>> listImgSelect;
    std::vector<Ref<Text>> listName;

    void Show();
    /// Counts from 1.
    void ClickLanguage(int indexLanguage);
    void ClickClose();
    void DisableSelect();

    void OnFirstFrame() override;
};
