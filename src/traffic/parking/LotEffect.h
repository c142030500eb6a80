#pragma once

#include "engine/scene/Schema.h"

namespace fm {

/// Marks a part of a car park that sparkles when it appears after a level that the player has just bought.
class LotEffect : public Component {
public:
    static void Describe(Schema& /*schema*/) {}

private:
    void OnStart() override;
};

}  // namespace fm
