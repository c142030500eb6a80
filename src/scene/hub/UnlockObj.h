#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

class MyText;

/// The for-sale sign over a plot that is not bought yet: its price and name, and an arrow while the player can pay.
class UnlockObj : public Component {
public:
    static void Describe(Schema& schema);

    Ref<MyText> coin;
    Ref<MyText> farmName;
    /// Says that the farm can be bought.
    Ref<Node> arrow;

    /// An empty name id shows no name.
    void Init(double price, const std::string& nameId);
    /// Shows the arrow while the sign is shown and the next farm can be paid for.
    void UpdateArrow();
};

}  // namespace fm
