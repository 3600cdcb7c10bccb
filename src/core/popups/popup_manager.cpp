/*
 * Makes the one manager on first use, builds popups from templates under a common folder, and
 * orders the open ones. The stack holds references that may have gone empty, so readers go through
 * `Stack`, which leaves those out. Popups push and remove themselves through the private methods,
 * and `ChangeTransparentOrder` then brings the drawing order and the dim overlay in line with the
 * stack.
 */
#include "core/popups/popup_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/inventory/item_manager.h"
#include "core/popups/singleton_popup.h"
#include "core/singletons/type_name.h"
#include "home/screen/home_controller.h"

namespace ZembraAPI {

namespace {

constexpr std::string_view POPUP_FOLDER = "Popups/";

Ref<PopupManager> mInstance;

std::string TemplateOf(std::string_view className) {
    // A class named `ShopPopup` is listed as `Popups/ShopPopup`; `PopupNames` cuts the same prefix
    // off again.
    return fmt::format("{}{}", POPUP_FOLDER, className);
}

SceneObject& InstantiateOrThrow(std::string_view name, SceneObject* parent) {
    SceneObject* object = Templates::Instantiate(name, parent);
    if (!object) {
        throw std::logic_error(fmt::format("the catalog cannot make \"{}\"", name));
    }
    return *object;
}

}  // namespace

SceneObject& MakePopupObject(const std::type_info& type) {
    return PopupManager::Instance().CheckInstancePopupTemplate(ShortTypeName(type));
}

PopupManager& PopupManager::Instance() {
    if (!mInstance) {
        // `OnCreate` of the new manager sets `mInstance`, and the return below relies on that
        // having happened by the end of this call.
        InstantiateOrThrow(TEMPLATE_NAME, nullptr).name = fmt::format("[{}]", TEMPLATE_NAME);
    }
    return *mInstance;
}

PopupManager* PopupManager::Preload() {
    return mInstance.Get();
}

void PopupManager::RegisterPopup(std::string_view className, TemplateBuilder builder) {
    Templates::Register(TemplateOf(className), std::move(builder));
}

std::vector<std::string> PopupManager::PopupNames() {
    std::vector<std::string> names;
    for (const std::string& name : Templates::Names()) {
        if (name.starts_with(POPUP_FOLDER)) {
            names.push_back(name.substr(POPUP_FOLDER.size()));
        }
    }
    return names;
}

SceneObject& PopupManager::CheckInstancePopupTemplate(std::string_view className) {
    return InstantiateOrThrow(TemplateOf(className), &*parent);
}

void PopupManager::OnCreate() {
    mInstance = this;
    // Whatever order the canvas has at this moment is the one that `ResetOrder` goes back to after
    // each popup is destroyed.
    defaultSortingOrder = canvas->drawOrder.value().order;
    Object().KeepAcrossScenes();
}

std::vector<BasePopup*> PopupManager::Stack() const {
    std::vector<BasePopup*> stack;
    for (const Ref<BasePopup>& popup : popupStacks) {
        if (popup) {
            stack.push_back(popup.Get());
        }
    }
    return stack;
}

BasePopup* PopupManager::Top() const {
    const std::vector<BasePopup*> stack = Stack();
    return stack.empty() ? nullptr : stack.back();
}

bool PopupManager::SequenceHidePopup() {
    if (BasePopup* top = Top()) {
        top->Hide();
    } else {
        ChangeTransparentOrder();
    }
    // The count is taken after `Hide`. One is allowed because a popup playing its hide clip is
    // still on the stack.
    if (ItemManager::isHome && Count() <= 1 && !ItemManager::isVipShow) {
        if (HomeController* home = HomeController::Existing()) {
            home->CheckShowAvatar(true);
        }
    }
    return Count() > 0;
}

void PopupManager::SetSortingOrder(int order) {
    canvas->drawOrder.value().order = order;
}

void PopupManager::ResetOrder() {
    SetSortingOrder(defaultSortingOrder);
}

void PopupManager::MoveElementToTopStack(BasePopup& popup) {
    // Taking it out first keeps a popup from being on the stack twice when it is shown again.
    Remove(popup);
    popupStacks.emplace_back(popup);
    ChangeTransparentOrder();
}

void PopupManager::Remove(BasePopup& popup) {
    // Entries whose popup is gone are dropped along the way.
    std::erase_if(popupStacks,
                  [&](const Ref<BasePopup>& entry) { return !entry || entry.Get() == &popup; });
}

void PopupManager::ChangeTransparentOrder() {
    const std::vector<BasePopup*> stack = Stack();
    // Searched from the top down, passing over popups that are hiding. With A and B shown and C
    // hiding above them, the loop below draws A, the overlay, B, C.
    const auto topShown = std::find_if(stack.rbegin(), stack.rend(),
                                       [](const BasePopup* popup) { return popup->IsShowed(); });
    const bool anyShown = topShown != stack.rend();
    for (BasePopup* popup : stack) {
        if (anyShown && popup == *topShown) {
            transparent->BringToFront();
        }
        // Each call puts its object above all earlier ones, so going from the bottom up leaves the
        // top of the stack in front.
        popup->Object().BringToFront();
    }
    const bool dims = anyShown && usingDefaultTransparent;
    // The afterimage is wanted only when the overlay goes from on to off, so this has to be tested
    // before the overlay is switched below.
    if (transparent->IsActiveSelf() && !dims) {
        afterimage->SetActive(true);
    }
    transparent->SetActive(dims);
}

}  // namespace ZembraAPI
