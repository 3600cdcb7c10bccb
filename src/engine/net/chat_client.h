// The chat service's client: channels with a short history, private messages and friends'
// online status. Like the room client it never blocks; reports reach the listener in the step's
// network phase, and what a step sends leaves at the end of that step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ChatState { Disconnected, Connecting, Connected, Disconnecting };

class ChatListener {
public:
    virtual ~ChatListener() = default;
    virtual void OnDebug(int /*level*/, const std::string& /*text*/) {}  // 1 an error, 2 a warning.
    virtual void OnConnected() {}
    virtual void OnDisconnected() {}
    // The server refused the login: its id is bound to another secret. OnDisconnected follows.
    virtual void OnIdRefused() {}
    virtual void OnStateChanged(int /*state*/) {}  // A ChatState.
    // sentAt: for each message, the seconds since 1970 (UTC) when the server took it in, 0 when
    // it does not say; empty when the server gives none.
    virtual void OnPublicMessages(const std::string& /*channel*/,
                                  const std::vector<std::string>& /*senders*/,
                                  const std::vector<std::string>& /*messages*/,
                                  const std::vector<std::int64_t>& /*sentAt*/) {}
    virtual void OnPrivateMessage(const std::string& /*sender*/, const std::string& /*message*/,
                                  const std::string& /*channel*/) {}
    virtual void OnSubscribed(const std::vector<std::string>& /*channels*/,
                              const std::vector<bool>& /*results*/) {}
    virtual void OnUnsubscribed(const std::vector<std::string>& /*channels*/) {}
    virtual void OnStatusUpdate(const std::string& /*user*/, int /*status*/, bool /*gotMessage*/,
                                const std::string& /*message*/) {}
};

class ChatClient {
public:
    static constexpr int MAX_HISTORY = 30;
    static constexpr int ONLINE = 2;
    static constexpr int OFFLINE = 0;

    explicit ChatClient(ChatListener& listener);
    ~ChatClient();
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;

    // userId: a 10-character id followed by the name; proof: the secret the server bound that id
    // to (or binds it to now, on its first use). Does nothing while connecting or connected.
    void Connect(std::string_view serverUrl, std::string_view appId, std::string_view appVersion,
                 std::string_view userId, std::string_view proof);
    void Disconnect();
    // The engine already services every client once a step; more calls are harmless.
    void Service();
    bool IsConnected() const;
    ChatState State() const;

    // Each is false when not connected or the arguments are unusable; answers come later.
    bool Subscribe(const std::vector<std::string>& channels, int historyLength);
    bool Unsubscribe(const std::vector<std::string>& channels);
    bool Publish(std::string_view channel, std::string_view text);
    bool SendPrivateMessage(std::string_view target, std::string_view text);
    bool SetOnlineStatus(int status);
    bool AddFriends(const std::vector<std::string>& ids);
    bool RemoveFriends(const std::vector<std::string>& ids);

    struct Inner;

private:
    std::unique_ptr<Inner> inner;
};
