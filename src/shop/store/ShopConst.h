#pragma once

namespace fm {

/// What a row of the shop sells for.
enum class ShopGoodsType { None = 0, Gem = 1, Coin = 2 };

/// The fixed sizes and names of the shop's pages.
struct ShopConst {
    static constexpr int gemGoodsCount = 5;
    static constexpr int coinGoodsCount = 5;
    /// The rows of a tab are named this and 1 to 5.
    static constexpr const char* goodItemName = "goodItem";
};

}  // namespace fm
