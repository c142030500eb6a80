#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/core/List.h"

namespace fm {

/// Gathers all that is wrong with the assets, so that one mistake does not hide the next.
class AssetReport {
public:
    /// Runs `load` and notes what it throws. `subject` is named if the error has no place of its own.
    void Check(std::string_view subject, const std::function<void()>& load);
    void Add(SourceLocation where, std::string_view problem);
    /// For a problem that names its own place.
    void Add(std::string problem);

    /// Each once, as "file:line: what is wrong".
    const List<std::string>& Problems() const { return problems_; }
    int CheckCount() const { return checkCount_; }

private:
    List<std::string> problems_;
    int checkCount_ = 0;
};

}  // namespace fm
