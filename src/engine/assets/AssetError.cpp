/*
 * Puts the place before the message, or gives the message alone if no file is known.
 */
#include "engine/assets/AssetError.h"

#include <fmt/core.h>

namespace fm {

AssetError::AssetError(SourceLocation where, std::string_view message)
    : std::runtime_error(where.file.empty() ? std::string(message)
                                            : fmt::format("{}:{}: {}", where.file, where.line, message)) {}

}  // namespace fm
