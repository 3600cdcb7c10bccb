// thread_storage_threads LIBRARY: opens the library, has many threads take its thread storage and
// ends while they still hold it, as a game ends with the renderer's libraries loaded. Under the
// sanitizers the leak checker must read each block and get to its end.
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Enough blocks that some start 16 bytes past a page.
constexpr int THREADS = 64;

}  // namespace

int main(int argc, char** argv) {
    void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    if (!library) {
        std::fprintf(stderr, "thread_storage_threads: %s\n", dlerror());
        return EXIT_FAILURE;
    }
    using Touch = char* (*)();
    const auto touch = reinterpret_cast<Touch>(dlsym(library, "TouchThreadStorage"));
    std::atomic<int> touched = 0;
    for (int thread = 0; thread < THREADS; ++thread) {
        std::thread([&] {
            touch();
            ++touched;
            std::this_thread::sleep_for(std::chrono::hours(1));
        }).detach();
    }
    touch();
    while (touched < THREADS) {
        std::this_thread::yield();
    }
    std::exit(EXIT_SUCCESS);
}
