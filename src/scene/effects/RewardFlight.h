#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/Sequence.h"

namespace fm {

class Node;
enum class Item;
enum class ItemGetType;

/// The flight of one currency to its counter in the top bar. It holds the award until it lands, and credits it exactly
/// once.
class RewardFlight : public Object {
public:
    struct Kind {
        Item item;
        std::string_view effectName;
        std::string_view burstName;
        std::string_view counterName;
        /// The scale that the particles reach on the way, from the one that their template gives them.
        float (*landingSize)(float originalSize);
    };

    explicit RewardFlight(const Kind& kind);

    /// Starts from a point of the UI world. An award that is still in the air is credited now.
    void Launch(Vec3 from, double amount, ItemGetType reason);
    /// Credits the award ahead of its landing, if there is one.
    void CreditNow();

    double PendingAmount() const { return amount_; }
    ItemGetType PendingReason() const { return reason_; }

private:
    void Credit();
    void FindObjects();
    void Fly();
    void Land();

    const Kind kind_;
    double amount_ = 0;
    ItemGetType reason_;

    Ref<Node> effect_;
    Ref<Node> outerParticles_;
    Ref<Node> innerParticles_;
    Ref<Node> burst_;
    float originalSize_ = 1;
    Subscription nextStep_;
    Sequence sequence_;
};

}  // namespace fm
