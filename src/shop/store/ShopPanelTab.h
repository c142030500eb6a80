#pragma once

namespace fm {

/// The tabs of the shop page.
enum class ShopPanelTab { None = 0, Gem = 1, Coin = 2 };

}  // namespace fm
