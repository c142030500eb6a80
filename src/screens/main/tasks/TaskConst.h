#pragma once

namespace fm {

/// The task list's own constants. It has none: the number of rows is `GameConst::taskMaxCount`.
struct TaskConst {};

}  // namespace fm
