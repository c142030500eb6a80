#include "engine/ui/layout/LayoutSystem.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

namespace fm {

void LayoutSystem::Settle(const std::vector<Layout*>& layouts) {
    for (Layout* layout : layouts) {
        const std::uint64_t fingerprint = layout->Fingerprint();
        layout->stale_ |= fingerprint != layout->fingerprint_;
        layout->fingerprint_ = fingerprint;
    }

    // Widths are handed down and heights up, a level a round at worst. Layouts that contradict each other never agree.
    constexpr int kMaxRounds = 16;
    bool arranged = true;
    for (int round = 0; arranged && round < kMaxRounds; ++round) {
        arranged = false;
        // Children begin to run after their parents, and a parent needs their sizes.
        for (auto each = layouts.rbegin(); each != layouts.rend(); ++each) {
            Layout& layout = **each;
            if (!layout.stale_) continue;
            Contain([&] { return layout.DebugName(); }, [&] { layout.Arrange(*layout.node->Get<RectTransform>()); });
            layout.stale_ = false;
            arranged = true;
        }
    }
}

}  // namespace fm
