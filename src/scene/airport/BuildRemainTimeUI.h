#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyText;

/// The countdown over the airport while it is built: the time left and a bar, then a sign that it is done.
class BuildRemainTimeUI : public Component {
public:
    static void Describe(Schema& schema);

    Ref<MyText> remainTimeTxt;
    Ref<Image> remainTimeProgressImg;
    Ref<Node> completeBg;
    Ref<Node> remainTimeBg;
    Vec3 oriScale{1};

    /// `progress` runs from 0 to 1.
    void SetRemainTimeTxtAndProgress(double remainSeconds, float progress);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace fm
