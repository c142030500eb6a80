#pragma once

#include <string>

namespace fm {

/// One kind of customer. Everybody who holds one holds a copy, and may change it.
struct CustomerInfo {
    int customerId = 0;
    /// A template in the customers' folder, by its bare name.
    std::string modelName;
    float moveSpeed = 1;
    float animSpeed = 1;
};

}  // namespace fm
