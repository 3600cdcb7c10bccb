/*
 * Picks between a contact sheet and a bake, and turns exceptions into a line on stderr. The exit
 * code is 0 for success, 1 for a failure and 2 for a wrong argument count.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "atlas/baker.h"
#include "atlas/contact_sheet.h"

int main(int argc, char** argv) {
    // Both forms take three arguments after the program's name.
    if (argc != 4) {
        fmt::print(stderr,
                   "usage: vexmoor-atlas ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n"
                   "       vexmoor-atlas --sheet FOLDER_OR_FILE OUTPUT.png\n"
                   "VEXMOOR_BAKE_CACHE, when set, replaces CACHE_FOLDER.\n");
        return 2;
    }
    try {
        if (std::string_view(argv[1]) == "--sheet") {
            atlas::WriteContactSheet(argv[2], argv[3]);
            return 0;
        }
        const char* sharedCache = std::getenv("VEXMOOR_BAKE_CACHE");
        // A variable that is set but empty counts as unset.
        atlas::Bake(argv[1], argv[2], sharedCache && *sharedCache ? sharedCache : argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
