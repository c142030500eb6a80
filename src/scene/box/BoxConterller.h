#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The treasure box that appears in the world; a tap on it opens it.
class BoxConterller : public Component {
public:
    static void Describe(Schema& /*schema*/) {}  // TODO(box): the box's appearance, tap and reward
    void OpenBox() {}                            // TODO(box)
};

}  // namespace fm
