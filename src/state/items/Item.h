#pragma once

namespace fm {

/// A currency. The tables' `costId` and `awardItem1` are these numbers.
enum class Item { Coin = 1, Gem = 2 };

/// Why an item was gained.
enum class ItemGetType { Award = 0, Normal = 1, Task = 2, Order = 3, None = 4 };

}  // namespace fm
