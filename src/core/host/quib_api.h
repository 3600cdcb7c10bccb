// Calls into a phone's host platform. The game has no such host, so each one answers that there is
// nothing there.
#pragma once

#include <any>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class QuibAPI {
public:
    static bool isGooglePlayServicesAvailable() { return false; }
    static bool isAppInstalled(std::string_view /*packageName*/) { return false; }
    static std::string getAccountName() { return {}; }
    static int getVersionCode() { return 0; }
    static std::string getApplicationName() { return {}; }
    static int getLanguage() { return 0; }
    static std::string getDeviceId() { return {}; }
    static void compose(std::string_view /*phoneNo*/, std::string_view /*text*/) {}
    static void toast(std::string_view /*text*/) {}
    static void toastLong(std::string_view /*text*/) {}
    static std::any CurrentActivity() { return {}; }
    static void CallStatic(std::string_view /*methodName*/, std::span<const std::any> /*args*/) {}
};

/// Where push notifications would be set up.
class Notification final : public Component {
public:
    void InitializeFirebase() {}
};
