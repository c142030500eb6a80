#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace fm {

class Layout;

/// Keeps the running layouts, and arranges those that are out of date.
class LayoutSystem final : public System {
public:
    LayoutSystem() : System(Phase::Layout) {}

    void Add(Layout& layout) { running_.push_back(&layout); }
    void Remove(Layout& layout) { std::erase(running_, &layout); }

    void Step() override { Settle(running_); }

    /// Arranges the stale ones among `layouts`, again and again while one upsets another.
    static void Settle(const std::vector<Layout*>& layouts);

private:
    std::vector<Layout*> running_;
};

}  // namespace fm
