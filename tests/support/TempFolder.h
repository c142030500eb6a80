#pragma once

#include <string>
#include <string_view>

namespace fm {

/// An empty folder of a test's own under the system's temporary folder, removed with all that it holds when this ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Writes a file at a path inside, making the folders on the way.
    void Write(const std::string& relative, std::string_view content) const;

    const std::string path;
};

}  // namespace fm
