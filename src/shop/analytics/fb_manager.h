// The game's front to a social service: login, app events, sharing and invitations. No service is
// connected, so nothing is sent, a login never completes and no callback is ever called.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/singletons/singleton.h"

struct Friends;
struct SyncData;

class FBManager final : public SingletonGame<FBManager> {
public:
    using Outcome = std::function<void(bool success)>;
    using EventParameters = std::map<std::string, std::string>;

    static bool HavePublishActions();

    static void OnLoginClick(Outcome actionOnClick = {});
    static void login();
    static void LoginPushlishAction(Outcome pushlishAction);
    static void getinfo(Outcome actionTest);
    static void OnCheckSyncCallback(const SyncData& data, bool success, Outcome callback);

    static void PutEventFB(std::string_view appevent, float value, const EventParameters& des);
    static void PushPurchaseEventFB(float price, std::string_view currencyCode,
                                    std::string_view sku, std::string_view des);
    /// An install-attribution event, such as "Level_Win3".
    static void AppsFlyerTrackEvent(std::string_view name);

    static void shareMessage(int ids, int coin);
    static void Invitefriend();
    static void addfriend(const Friends& fa);
    static int EndCode();
    static int Convert2to10(std::string_view a);
    static std::string Convert10to2(int a, int dodai);
};
