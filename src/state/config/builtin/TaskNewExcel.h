#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// Room for a built-in task list. Its rows are blank: the tasks that players see are in `assets/tables/task.csv`.
struct TaskNewExcel {
    static constexpr int kRows = 173;

    static constexpr Array<int, kRows> id{};
    static constexpr Array<int, kRows> sortId{};
    static constexpr Array<std::string_view, kRows> description{};
    static constexpr Array<std::string_view, kRows> nameId{};
    static constexpr Array<std::string_view, kRows> desId{};
    static constexpr Array<int, kRows> taskType{};
    static constexpr Array<int, kRows> buildType{};
    static constexpr Array<int, kRows> buildId{};
    static constexpr Array<int, kRows> attrType{};
    static constexpr Array<double, kRows> targetValue{};
    static constexpr Array<int, kRows> awardItem1{};
    static constexpr Array<double, kRows> awardNum1{};
};

}  // namespace fm
