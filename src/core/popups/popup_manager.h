// Keeps the one stack of open popups and the dim overlay under its top, and takes the back key's
// first step. It lives for the whole run, and so do the popups, which are its descendants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/popups/base_popup.h"
#include "engine/scene/templates.h"

namespace ZembraAPI {

class PopupManager final : public Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "PopupManager";

    /// The object whose draw order is that of all popups.
    Ref<SceneObject> canvas;
    /// Holds the popups and the dim overlay, and nothing else.
    Ref<SceneObject> parent;
    Ref<SceneObject> transparent;
    /// Switched on as the dim overlay goes, to fade out in its place. It takes no taps.
    Ref<SceneObject> afterimage;
    /// A second dim panel, under all popups, that screens switch on and off themselves.
    Ref<SceneObject> menuTransparentPanel;
    bool usingDefaultTransparent = true;

    static PopupManager& Instance();
    /// The manager if there is one; makes none.
    static PopupManager* Preload();

    /// `className` is the popup class's name without its namespace.
    static void RegisterPopup(std::string_view className, TemplateBuilder builder);
    /// The registered class names, sorted.
    static std::vector<std::string> PopupNames();
    /// Builds a popup, not yet shown. Throws when the class has no template.
    SceneObject& CheckInstancePopupTemplate(std::string_view className);

    /// From the bottom up. A popup stays on it until its hide clip has ended.
    std::vector<BasePopup*> Stack() const;
    int Count() const { return static_cast<int>(Stack().size()); }
    /// Null when the stack is empty.
    BasePopup* Top() const;

    /// Closes the top popup. True means that the key is used up; on false the screen acts on it.
    bool SequenceHidePopup();

    void SetSortingOrder(int order);
    void ResetOrder();

    void OnCreate() override;

private:
    friend class BasePopup;

    /// Pushes the popup, or moves it to the top, and draws it over the others.
    void MoveElementToTopStack(BasePopup& popup);
    void Remove(BasePopup& popup);
    /// Draws the stack in its order, with the dim overlay just under the top shown popup. The
    /// overlay is off when there is none.
    void ChangeTransparentOrder();

    std::vector<Ref<BasePopup>> popupStacks;
    int defaultSortingOrder = 0;
};

}  // namespace ZembraAPI
