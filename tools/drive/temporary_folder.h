// A new, empty folder in the system's place for such things. It is removed, with all that is in it,
// when this object goes.
#pragma once

#include <string>
#include <string_view>

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const { return path + '/' + std::string(name); }

private:
    std::string path;
};
