#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/platform/Store.h"
#include "engine/reactive/Delegate.h"

namespace fm {

/// The game's side of the store: it asks for purchases, shows the waiting overlay, hands each result to the game
/// once the main screen can take it, and keeps the ownership flags.
///
/// One purchase runs at a time. Its result waits, also across a world change, a restart's first frames or a crash,
/// until a world's main screen has started; then a success raises `IAPEvent::onPurchaseSuccess` (the shop's grant),
/// sets the ownership flags and reports the revenue, and a failure or a cancel grants nothing.
class IAP_Ctrl {
public:
    /// The save file's list of purchases that have completed and are not yet granted, by product id. A run that ends
    /// before their grant hands them on at its next start.
    static constexpr const char* kUngrantedKey = "ungrantedPurchasesKey";

    /// Opens the store with every product of the gem goods table, named from the texts. Once, at boot.
    static void Init();
    /// Asks for the product; the no-ads product answers to both of its ids, and any id to its own lower case. Nothing
    /// happens while another purchase runs.
    static void PurchaseButtonClick(std::string_view productId);
    /// From the request until its result has been handed on.
    static bool IsBuying();
    /// Empty until the store is ready.
    static const List<StoreProduct>& GetProductArray();
    static bool isInitialized();
    /// The one action run when the store becomes ready; each world's shop replaces it.
    static void SetInitializedCallBack(Action callBack);

    /// Keeps what the product owns for good, beside what the shop granted.
    static void OnPurchaseSuccess(const StoreProduct& product);
    static void OnPurchaseFailed(const StoreProduct& product, std::string_view reason);

    /// The product that the store knows by that id, matched as `PurchaseButtonClick` matches; null if none.
    static const StoreProduct* FindProduct(std::string_view productId);
};

}  // namespace fm
