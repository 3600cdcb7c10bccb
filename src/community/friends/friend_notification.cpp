/*
 * Drives a badge in two ways: by the count that RemainFriendRequestEvent carries while the
 * component is enabled, or by direct calls to Noti and Hide. The number and its background are
 * switched together, so the background alone can answer IsShown.
 */
#include "community/friends/friend_notification.h"

#include <any>

#include "core/events/event_manager.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view NOTIFICATION_ANIMATION = "NotificationAnimation";

}  // namespace

void FriendNotification::OnCreate() {
    Hide();
}

void FriendNotification::OnEnable() {
    // The flag is read only here; changing it on an enabled badge has no effect until the next
    // enabling.
    if (isFriendNotification) {
        EventManager::AddListener(EventName::RemainFriendRequestEvent, *this,
                                  [this](const std::any& count) {
                                      // The pointer form of any_cast yields null for a payload
                                      // that is not exactly an int, so such an event is ignored
                                      // instead of throwing.
                                      if (const int* value = std::any_cast<int>(&count)) {
                                          ShowCount(*value);
                                      }
                                  });
    }
}

void FriendNotification::OnDisable() {
    EventManager::RemoveListener(EventName::RemainFriendRequestEvent, *this);
}

void FriendNotification::ShowCount(int count) {
    number->SetText(std::to_string(count));
    number->Object().SetActive(count > 0);
    backgroundImg->Object().SetActive(count > 0);
    animator->Play(NOTIFICATION_ANIMATION);
}

void FriendNotification::Noti() {
    number->SetText("!");
    number->Object().SetActive(true);
    backgroundImg->Object().SetActive(true);
    animator->Play(NOTIFICATION_ANIMATION);
}

void FriendNotification::Hide() {
    number->Object().SetActive(false);
    backgroundImg->Object().SetActive(false);
}

bool FriendNotification::IsShown() const {
    return backgroundImg->Object().IsActiveSelf();
}
