// A notice board between screens that do not know each other. Listeners subscribe to an event name
// and get the one argument that it is raised with. Subscriptions end with the scene.
#pragma once

#include <any>
#include <functional>
#include <map>

#include "core/singletons/singleton.h"

enum class EventName {
    RemainFriendRequestEvent = 0,
    DeleteChatConversationEvent = 1,
    ChatClickEvent = 2,
    FriendStatusUpdateEvent = 3,
    AcceptFriendRequestEvent = 4,
    AcceptFriendRequestSucessEvent = 5,
    DenyFriendRequestEvent = 6,
    AddFriendEvent = 7,
    AddFriendSuccessEvent = 8,
    JointPWMEvent = 9,
    ActivePrivateChannel = 10,
    UnfriendEvent = 11,
    JoinArena = 12,
};

using OrvetEventObject = Signal<const std::any&>;

class EventManager final : public Singleton<EventManager> {
public:
    using Listener = std::function<void(const std::any& param)>;

    /// The listener is known by its owner, and falls silent when that is destroyed.
    static void AddListener(EventName eventName, Referable& owner, Listener listener);
    static void RemoveListener(EventName eventName, Referable& owner);
    /// Every listener has been called by the time this returns.
    static void TriggerEvent(EventName eventName, const std::any& param = {});

private:
    static OrvetEventObject* EntryOf(EventName eventName);

    std::map<EventName, OrvetEventObject> eventDictionary;
};
