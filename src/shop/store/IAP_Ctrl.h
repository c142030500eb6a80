#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/platform/Store.h"
#include "engine/reactive/Delegate.h"

namespace fm {

/// The game's side of the store: it asks for purchases, shows the waiting overlay, hands each result to the game
/// once the main screen can take it, and keeps the ownership flags.
class IAP_Ctrl {
public:
    /// Opens the store with every product of the gem goods table. Once, at boot.
    static void Init();
    static void PurchaseButtonClick(std::string_view productId);
    /// Empty until the store is ready.
    static const List<StoreProduct>& GetProductArray();
    static bool isInitialized();
    /// The one action run when the store becomes ready; each world's shop replaces it.
    static void SetInitializedCallBack(Action callBack);

    static void OnPurchaseSuccess(const StoreProduct& product);
    static void OnPurchaseFailed(const StoreProduct& product, std::string_view reason);
};

}  // namespace fm
