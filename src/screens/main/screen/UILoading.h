#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The overlay that waits for a purchase to be answered. It closes itself if no answer comes in time.
class UILoading : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr float kGiveUpSeconds = 10;

    /// Seconds since it was opened.
    float timeCount = 0;

    void Open() { timeCount = 0; }

protected:
    void OnUpdate() override;
};

}  // namespace fm
