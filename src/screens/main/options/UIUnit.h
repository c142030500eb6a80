#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The popup that tells what the letters after big numbers mean. The main screen opens it; it closes itself.
class UIUnit : public Component {
public:
    static void Describe(Schema& schema);

    void BtnClose();
};

}  // namespace fm
