/*
 * Draws random numbers under a lock and reads members of JSON records with fallbacks. The three
 * draws meet in LockedDraw, which owns the one generator they share. The dictionary readers go
 * through Member, so a missing key reaches the converters as null.
 */
#include "core/utilities/util.h"

#include <mutex>
#include <random>
#include <stdexcept>

#include "core/utilities/json_extensions.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/platform/json.h"

namespace Util {

namespace {

int LockedDraw(int min, int top) {
    static std::mutex syncLock;
    static RandomSource rand(std::random_device{}());
    // Drawing changes the generator, so the lock is held for the whole draw. `top` is exclusive.
    const std::scoped_lock lock(syncLock);
    return rand.Int(min, top);
}

const Json& Member(const Json& dict, std::string_view key) {
    // A static null lets the function return a reference even for a missing key. A member that is
    // found lives no longer than `dict`.
    static const Json none;
    const auto member = dict.find(std::string(key));
    return member == dict.end() ? none : *member;
}

template <class Number>
Number OrZero(Number (*read)(const Json&), const Json& value) {
    try {
        return read(value);
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

}  // namespace

int RandomSyncLockInt(int min, int max) {
    // Adding 1 includes `max`; saturating keeps the largest int from overflowing.
    return LockedDraw(min, SaturatingAdd(max, 1));
}

int RandomSyncLockData(std::span<const int> datas) {
    if (datas.empty()) {
        throw std::out_of_range("nothing to draw from");
    }
    return datas[LockedDraw(0, static_cast<int>(datas.size()))];
}

float RandomSyncLockFloat(float min, float max) {
    // For 1.2 to 3.5 the whole part is 2, 3 or 4, so with the decimals the result can reach 4.99.
    const int whole = LockedDraw(CeilToInt(min), CeilToInt(max + 1));
    return static_cast<float>(whole) + static_cast<float>(LockedDraw(0, 100)) * 0.01f;
}

std::string TryGetDictString(const Json& dict, std::string_view key) {
    return ZelExtensionMethods::TextOf(Member(dict, key));
}

float TryGetDictFloat(const Json& dict, std::string_view key) {
    return OrZero(ZelExtensionMethods::ToFloat, Member(dict, key));
}

int TryGetDictInt(const Json& dict, std::string_view key) {
    return OrZero(ZelExtensionMethods::ToInt, Member(dict, key));
}

std::optional<std::vector<float>> TryGetDictFloats(const Json& dict, std::string_view key) {
    return ZelExtensionMethods::ToArrayFloat(Member(dict, key));
}

const Json* TryGetDictByDict(const Json& topUser, std::string_view key) {
    const Json& member = Member(topUser, key);
    // Points into `topUser`, so it must not outlive that record.
    return member.is_object() ? &member : nullptr;
}

Sequence IDelayForSecond(float second, Action callback) {
    co_await Seconds(second);
    if (callback) {
        callback();
    }
    co_await NextFrame();
}

void ShowIndicator() {
    Device::ShowActivityIndicator(true);
}

}  // namespace Util
