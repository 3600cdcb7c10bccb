#include "drive/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / "vexmoor-XXXXXX") {
    if (!mkdtemp(path.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
