#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/reactive/Event.h"

namespace fm {

/// A thing that the store sells, as the store describes it.
struct StoreProduct {
    std::string id;
    /// For the player to read.
    std::string title;
    std::string priceText;
};

enum class PurchaseOutcome { Bought, Cancelled, Failed };

/// Sells products for money. Every answer comes on a later frame.
class Store {
public:
    /// Offers these products, and calls `onReady` once they can be bought.
    static void Open(List<StoreProduct> products, Action onReady = {});
    static bool IsReady();
    /// Empty until it is ready.
    static const List<StoreProduct>& Products();

    /// Each call is answered once through `OnFinished`. It fails for an id that is not exactly one of `Products`.
    static void Purchase(const std::string& id);
    /// Raised with the product's id.
    static Event<const std::string&, PurchaseOutcome>& OnFinished();

    /// For the host: the answer to a purchase.
    static void Finish(std::string id, PurchaseOutcome outcome);
};

}  // namespace fm
