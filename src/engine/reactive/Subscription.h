#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace fm {

/// The tie between a source of calls and one receiver.
struct Link {
    Owner owner;
    bool cancelled = false;

    bool IsActive() const { return !cancelled && owner; }
};

/// Lets a listener or timer be ended before its owner ends. Dropping it ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : link_(std::move(link)) {}

    /// Safe at any time, also from inside the callback and more than once.
    void Cancel() const {
        if (const auto link = link_.lock()) link->cancelled = true;
    }

    bool IsActive() const {
        const auto link = link_.lock();
        return link && link->IsActive();
    }

private:
    std::weak_ptr<Link> link_;
};

}  // namespace fm
