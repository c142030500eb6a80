#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// A produce icon that flies from a harvest to its buyer.
class FlyCropUIView : public Component {
public:
    /// In use.
    bool isShow = false;  // TODO(crops)
};

}  // namespace fm
