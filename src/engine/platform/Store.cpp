/*
 * Passes purchases to the host and sends each outcome through the platform's queue, so that nobody
 * is answered within their own call. The products and the event live in a system that all the
 * static methods share.
 */
#include "engine/platform/Store.h"

#include <algorithm>
#include <utility>

#include "engine/platform/PlatformSystem.h"

namespace fm {
namespace {

struct StoreState : System {
    bool ready = false;
    List<StoreProduct> products;
    Event<const std::string&, PurchaseOutcome> onFinished;
};

}  // namespace

void Store::Open(List<StoreProduct> products, Action onReady) {
    SystemOf<PlatformSystem>().Post([products = std::move(products), onReady = std::move(onReady)] {
        auto& state = SystemOf<StoreState>();
        state.products = products;
        // The state is complete before `onReady` runs, so the callback can already look up
        // products and buy.
        state.ready = true;
        onReady();
    });
}

bool Store::IsReady() {
    return SystemOf<StoreState>().ready;
}

const List<StoreProduct>& Store::Products() {
    return SystemOf<StoreState>().products;
}

void Store::Purchase(const std::string& id) {
    const auto& host = SystemOf<PlatformSystem>().host;
    const auto product = std::ranges::find(Products(), id, &StoreProduct::id);
    if (host && product != Products().end()) {
        host->Purchase(*product);
    } else {
        // Goes through the same queue as the host's answers, so a failure also comes on a later
        // frame.
        Finish(id, PurchaseOutcome::Failed);
    }
}

Event<const std::string&, PurchaseOutcome>& Store::OnFinished() {
    return SystemOf<StoreState>().onFinished;
}

void Store::Finish(std::string id, PurchaseOutcome outcome) {
    SystemOf<PlatformSystem>().Post([id = std::move(id), outcome] { OnFinished().Raise(id, outcome); });
}

}  // namespace fm
