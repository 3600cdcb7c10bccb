/*
 * Fits the chat views to the space beside the chat heads. Views add themselves to the manager's
 * list when enabled and leave it when disabled, so a resize reaches just the enabled ones. A
 * request to resize is put off briefly, then one pass counts the heads and uses that count as the
 * index into the height and position tables. Apart from this, a small component sets top and
 * bottom margins on tall screens and then stops itself.
 */
#include "community/chat/chat_panel_scale_manager.h"

#include <algorithm>

#include "community/chat/emotion_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"

namespace {

constexpr float RESIZE_DELAY_SECONDS = 0.01f;
constexpr float TALL_SCREEN_DELAY_SECONDS = 0.1f;
constexpr float INSET_PERIOD_SECONDS = 0.1f;
constexpr int TALL_RATIO = 2;

}  // namespace

ChatPanelScaleManager* ChatPanelScaleManager::Instance() {
    if (!instance) {
        instance = Scenes::FindFirst<ChatPanelScaleManager>(Search::IncludeInactive);
    }
    return instance.Get();
}

bool ChatPanelScaleManager::IsTallScreen() {
    // The division is between integers: 1080 x 2340 gives 2 and is tall, 1080 x 1920 gives 1 and
    // is not. A width of zero is ruled out before dividing.
    const glm::ivec2 pixels = Screen::PixelSize();
    return pixels.x > 0 && pixels.y / pixels.x >= TALL_RATIO;
}

void ChatPanelScaleManager::OnCreate() {
    instance = *this;
}

void ChatPanelScaleManager::OnDestroy() {
    // A newer manager may already have taken the slot, and its entry must survive this one's end.
    if (instance.Get() == this) {
        instance = {};
    }
}

void ChatPanelScaleManager::OnFirstFrame() {
    if (IsTallScreen()) {
        Schedule("tallScreen", TALL_SCREEN_DELAY_SECONDS, [this] {
            for (const Ref<UIAutoScaleChannel>& view : chatPanels) {
                if (view) {
                    view->OnForceScaleEvent(chatPanelSizesForIphoneX[0]);
                }
            }
        });
    }
}

void ChatPanelScaleManager::Register(UIAutoScaleChannel& view) {
    chatPanels.emplace_back(view);
}

void ChatPanelScaleManager::Unregister(UIAutoScaleChannel& view) {
    // Entries whose view no longer exists are dropped along the way.
    std::erase_if(chatPanels, [&](const Ref<UIAutoScaleChannel>& each) {
        return !each || each.Get() == &view;
    });
}

void ChatPanelScaleManager::UpdateChannelSize() {
    // Replacing the pending request lets a burst of changes end in a single Apply.
    CancelScheduled("resize");
    Schedule("resize", RESIZE_DELAY_SECONDS, [this] { Apply(); });
}

void ChatPanelScaleManager::Apply() {
    // The tables have three entries, so five heads count as 2 and give 630, or 800 on a tall
    // screen.
    const int heads = std::min(chatHeadContent->ChildCount(), 2);
    const float height = IsTallScreen() ? chatPanelSizesForIphoneX[heads] : chatPanelSizes[heads];
    for (const Ref<UIAutoScaleChannel>& view : chatPanels) {
        if (view) {
            view->OnScaleEvent(height);
        }
    }
    Widget::Of(*chatHead).SetHeight(chatHeadPositions[heads]);
    if (EmotionManager* picker = EmotionManager::Existing()) {
        picker->ChangePosition(emotionPositions[heads]);
    }
}

void UIAutoScaleChannel::OnCreate() {
    const Widget& widget = Widget::Of(Object());
    originalSize = widget.Size();
    originalPosition = widget.AnchoredPosition();
}

void UIAutoScaleChannel::OnEnable() {
    // Such a view never enters the list and keeps its own size; unregistering it later finds
    // nothing to remove.
    if (egnordScaleSize) {
        return;
    }
    if (ChatPanelScaleManager* scale = ChatPanelScaleManager::Instance()) {
        scale->Register(*this);
    }
}

void UIAutoScaleChannel::OnDisable() {
    if (ChatPanelScaleManager* scale = ChatPanelScaleManager::Instance()) {
        scale->Unregister(*this);
    }
}

void UIAutoScaleChannel::OnScaleEvent(float height) {
    // The width comes from the size stored in OnCreate, so repeated resizing changes the height
    // alone.
    Widget::Of(Object()).SetSize({originalSize.x, height});
}

void UIAutoScaleChannel::OnForceScaleEvent(float height) {
    OnScaleEvent(height);
}

void UIAutoScaleChannel::OnPositionChangeEvent(float yPos) {
    Widget& widget = Widget::Of(Object());
    widget.SetAnchoredPosition({widget.AnchoredPosition().x, yPos});
}

void IphoneXChatSizeScaler::OnFirstFrame() {
    ScheduleRepeating("insets", 0, INSET_PERIOD_SECONDS, [this] { Run(); });
}

void IphoneXChatSizeScaler::Run() {
    ++count;
    if (ChatPanelScaleManager::IsTallScreen()) {
        Widget& widget = Widget::Of(Object());
        Insets margins = widget.Margins();
        margins.top = top;
        margins.bottom = bottom;
        widget.SetMargins(margins);
    }
    // Runs are counted on screens of every shape, so the repetition ends after the tenth one
    // either way.
    if (count >= RUNS) {
        CancelScheduled("insets");
    }
}
