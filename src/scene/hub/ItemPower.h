#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyText;

/// The countdown of the power boost, pinned over the first farm. When it runs out, the boost ends.
class ItemPower : public Component {
public:
    static void Describe(Schema& schema);

    /// What it stays over.
    Ref<Node> target;
    /// Radial, from full to empty.
    Ref<Image> progress;
    /// A finger that shows the player to swipe, and fades.
    Ref<Image> finger;
    Ref<MyText> text;
    float count = 0;
    float countMax = 0;
    bool isPower = false;
    /// The whole second last shown.
    int second = 0;

    /// Starts counting down. The farm is always the first.
    void Init(int farmId);

private:
    void OnUpdate() override;
    void PinOverTarget();
    void ShowSecond(int shown);
};

}  // namespace fm
