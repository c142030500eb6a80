#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace fm {

/// A place in an asset file. The name is kept for the whole run.
struct SourceLocation {
    std::string_view file;
    int line = 0;
};

/// An asset that cannot be used. Its text is "file:line: what is wrong".
class AssetError : public std::runtime_error {
public:
    AssetError(SourceLocation where, std::string_view message);
};

}  // namespace fm
