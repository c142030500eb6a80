/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it, and
 * deletes the whole tree at the end.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fm {
namespace {

std::string MakeEmptyFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "furrowmint-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
    return path;
}

}  // namespace

TempFolder::TempFolder() : path(MakeEmptyFolder()) {}

TempFolder::~TempFolder() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& relative, std::string_view content) const {
    const std::filesystem::path file = std::filesystem::path(path) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

}  // namespace fm
