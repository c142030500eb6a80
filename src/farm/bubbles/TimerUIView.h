#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;

/// A ring that fills over a customer at the gate or over a growing crop.
///
/// Timers are pooled. Whoever ends one later first asks whether it still `Follows` the same node.
class TimerUIView : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> fillImg;
    /// In use, whether its node is shown or not.
    bool isShow = false;

    /// Takes it, empty. Showing its node is left to the caller.
    void ShowBubble(Ref<Node> followed, Vec3 offset);
    /// From 0 to 1.
    void UpdateProgress(float progress);
    /// Hides it and hands it back.
    void ResetBubble();

    bool Follows(Ref<Node> followed) const { return isShow && following_ && person == followed; }

private:
    void OnLateUpdate() override;

    Ref<Node> person;
    Vec3 add{};
    bool following_ = false;
};

}  // namespace fm
