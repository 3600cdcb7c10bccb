/*
 * Holds one State for the whole program, which the static methods read and change through
 * Current(). It starts with fixed answers; UseRealDevice clears the id and the reachability, and
 * an empty value there means that the machine is to be asked. Id then fills its gap once from a
 * kept file, while IsReachable looks at the network interfaces on each call. The locale is read
 * from the environment just once, at the switch. Window size and quitting are only noted here, for
 * other code to collect.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <optional>
#include <random>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/web_address.h"

namespace {

constexpr std::size_t ID_LENGTH = 32;

struct State {
    bool real = false;
    // Not empty, so Id() touches no file until this is cleared.
    std::string id = "0123456789abcdef0123456789abcdef";
    std::optional<bool> reachable = false;  // Empty while the system is to be asked.
    std::string language = "en";
    std::string region;
    glm::ivec2 screenSize{720, 1280};
    std::optional<glm::ivec2> windowSizeRequest;
    std::optional<glm::ivec2> lastWindowSizeRequest;
    int targetFrameRate = 60;
    int vSyncCount = 1;
    glm::vec4 gyroAttitude{0, 0, 0, 1};
    bool activityIndicatorShown = false;
    std::vector<std::string> openedLinks;
    bool quitRequested = false;
};

State& Current() {
    static State state;
    return state;
}

// Made up once and kept, so that the id tells servers nothing about the machine.
std::string LoadOrCreateId() {
    // A kept text of any other length counts as missing and is replaced. Each draw gives 32 bits
    // as 8 digits, padded with zeros, so four draws make the 32 digits exactly.
    const std::string path = Files::PersistentFolder() + "/device-id";
    if (const auto kept = Files::Read(path); kept && kept->size() == ID_LENGTH) {
        return *kept;
    }
    std::random_device entropy;
    std::string id;
    while (id.size() < ID_LENGTH) {
        id += fmt::format("{:08x}", entropy());
    }
    Files::Write(path, id);
    return id;
}

// The system lists an interface once for each address, and an entry may have no address at all,
// hence the null test before the family is read. Loopback is left out because it runs even on a
// machine with no network.
bool IsConnected(const ifaddrs& link) {
    const bool hasAddress = link.ifa_addr && (link.ifa_addr->sa_family == AF_INET ||
                                              link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

bool HasConnection() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) {
        return false;
    }
    const ifaddrs* link = links;
    while (link && !IsConnected(*link)) {
        link = link->ifa_next;
    }
    // Taken before the list is freed, since link points into it.
    const bool found = link != nullptr;
    freeifaddrs(links);
    return found;
}

// The first variable that is set and not empty wins, in the order that POSIX gives them. The view
// points into the environment, so it has to be used at once, as SetLocale does by copying its
// parts.
std::string_view SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = SDL_getenv(variable); value && *value) {
            return value;
        }
    }
    return {};
}

}  // namespace

void Device::UseRealDevice() {
    Current().real = true;
    Current().id.clear();
    Current().reachable.reset();
    SetLocale(SystemLocale());
}

std::string Device::Id() {
    if (Current().id.empty()) {
        Current().id = LoadOrCreateId();
    }
    return Current().id;
}

void Device::SetId(std::string id) {
    Current().id = std::move(id);
}

bool Device::IsReachable() {
    return Current().reachable ? *Current().reachable : HasConnection();
}

void Device::SetReachable(bool reachable) {
    Current().reachable = reachable;
}

std::string Device::Language() {
    return Current().language;
}

std::string Device::Region() {
    return Current().region;
}

void Device::SetLocale(std::string_view locale) {
    // The encoding and modifier go first, so that "C.UTF-8" is also seen as "C" and becomes "en".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        locale = "en";
    }
    // "pt_BR" splits at 2 into "pt" and "BR". With no separator split is npos: the first substr
    // then takes the whole text, but split + 1 would wrap to 0 and make "de" its own region, hence
    // the test.
    const std::size_t split = locale.find_first_of("_-");
    Current().language = locale.substr(0, split);
    Current().region = split == locale.npos ? "" : locale.substr(split + 1);
}

glm::ivec2 Device::ScreenSize() {
    return Current().screenSize;
}

void Device::SetScreenSize(glm::ivec2 pixels) {
    Current().screenSize = pixels;
}

// Kept twice, because taking the request empties the first copy while the second stays readable. A
// newer request replaces one not yet taken.
void Device::RequestWindowSize(glm::ivec2 pixels) {
    Current().windowSizeRequest = pixels;
    Current().lastWindowSizeRequest = pixels;
}

std::optional<glm::ivec2> Device::TakeWindowSizeRequest() {
    return std::exchange(Current().windowSizeRequest, std::nullopt);
}

std::optional<glm::ivec2> Device::LastWindowSizeRequest() {
    return Current().lastWindowSizeRequest;
}

int Device::TargetFrameRate() {
    return Current().targetFrameRate;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}

int Device::VSyncCount() {
    return Current().vSyncCount;
}

void Device::SetVSyncCount(int count) {
    Current().vSyncCount = count;
}

glm::vec4 Device::GyroAttitude() {
    return Current().gyroAttitude;
}

void Device::SetGyroAttitude(glm::vec4 attitude) {
    Current().gyroAttitude = attitude;
}

bool Device::IsActivityIndicatorShown() {
    return Current().activityIndicatorShown;
}

void Device::ShowActivityIndicator(bool shown) {
    Current().activityIndicatorShown = shown;
}

// The address is checked before the two kinds of device part ways, so tests see the same refusals
// as players. True means that the opener was started or the link noted, not that a page was shown.
bool Device::OpenLink(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warn("Only http and https links are opened, not {:?}.", url);
        return false;
    }
    if (!Current().real) {
        Current().openedLinks.emplace_back(url);
        return true;
    }
    // SDL hands the address to the desktop's opener as one argument, with no shell between.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warn("No browser could be opened for {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Device::OpenedLinks() {
    return Current().openedLinks;
}

void Device::RequestQuit() {
    Current().quitRequested = true;
}

bool Device::IsQuitRequested() {
    return Current().quitRequested;
}

void Device::CancelQuit() {
    Current().quitRequested = false;
}
