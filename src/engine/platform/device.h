// What the game knows of the machine it runs on, and the few things it asks of it. Until
// UseRealDevice is called this is a made-up device (English, offline, opening nothing) whose
// answers tests can set.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Device {
public:
    static void UseRealDevice();

    // 32 hexadecimal digits that stay the same from run to run.
    static std::string Id();
    static void SetId(std::string id);

    // Whether the device has a network connection. No server is asked.
    static bool IsReachable();
    static void SetReachable(bool reachable);

    // A lower-case ISO 639-1 code such as "en" or "zh", and the upper-case country that goes with
    // it ("TW"), which may be empty.
    static std::string Language();
    static std::string Region();
    // Takes a locale name: "de", "pt_BR", "zh_TW.UTF-8".
    static void SetLocale(std::string_view locale);

    // The size in pixels of what the game draws on. The display keeps it up to date.
    static glm::ivec2 ScreenSize();
    static void SetScreenSize(glm::ivec2 pixels);
    /// Asks for a window of that size in pixels. The display honours the latest request when it
    /// next handles its events; the made-up device only keeps it.
    static void RequestWindowSize(glm::ivec2 pixels);
    /// The request not yet honoured, which is then forgotten.
    static std::optional<glm::ivec2> TakeWindowSizeRequest();
    /// The latest request, honoured or not.
    static std::optional<glm::ivec2> LastWindowSizeRequest();

    // The most pictures drawn a second; zero or less for no limit. Logic steps at 60 Hz regardless.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // A quaternion (x, y, z, w). Without a gyroscope, as on every desktop, it is no rotation.
    static glm::vec4 GyroAttitude();
    static void SetGyroAttitude(glm::vec4 attitude);

    // The system's own sign that the game is busy.
    static bool IsActivityIndicatorShown();
    static void ShowActivityIndicator(bool shown);

    // Opens an http or https address in the browser. Anything else is refused with a log line.
    static bool OpenLink(std::string_view url);
    // The addresses that the made-up device was asked to open.
    static const std::vector<std::string>& OpenedLinks();

    // The game ends after the current step.
    static void RequestQuit();
    static bool IsQuitRequested();
    static void CancelQuit();
};
