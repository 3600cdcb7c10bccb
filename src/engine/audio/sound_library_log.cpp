#include "engine/audio/sound_library_log.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/platform/log.h"

namespace {

// OpenAL opens the same library when it looks for an ALSA device, and so shares its handler.
constexpr const char* ALSA_SONAME = "libasound.so.2";

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    // Kept open for good, since the handler lives in the library.
    void* alsa = dlopen(ALSA_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!alsa) {
        return;
    }
    using SetHandler = int (*)(AlsaErrorHandler);
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) {
        setHandler(IgnoreAlsaError);
    }
}

}  // namespace

void QuietSoundLibraries() {
    static const bool quieted = [] {
        if (Log::Shows(Log::Level::Info)) {
            return false;
        }
        // Read by OpenAL as it first starts, which is at the first device.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        QuietAlsa();
        return true;
    }();
    static_cast<void>(quieted);
}
