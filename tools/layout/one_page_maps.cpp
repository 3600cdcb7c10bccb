// Preloaded into the game by `record`: splits the mapping of the program's code into one mapping a
// page, so that a fault maps only its own page (the kernel maps the pages around a fault only
// within its mapping), and unmaps what ran before the game's own start. Each page that the game
// has mapped later is then one that it ran.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

__attribute__((constructor)) static void MapOnePageAtATime() {
    char program[4096];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0)
        return;
    program[length] = '\0';
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return;
    char line[8192];
    unsigned long low = 0, high = 0;
    while (std::fgets(line, sizeof line, maps)) {
        char access[8] = "", path[4096] = "";
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %4095s", &low, &high, access, path) == 4 &&
            std::strcmp(path, program) == 0 && access[2] == 'x')
            break;
        low = high = 0;
    }
    std::fclose(maps);
    const long page = sysconf(_SC_PAGESIZE);
    // Neighbours that differ in their read-ahead advice cannot share a mapping.
    for (unsigned long address = low; address < high; address += page)
        madvise(reinterpret_cast<void*>(address), page,
                (address / page) % 2 ? MADV_RANDOM : MADV_SEQUENTIAL);
    madvise(reinterpret_cast<void*>(low), high - low, MADV_DONTNEED);
}
