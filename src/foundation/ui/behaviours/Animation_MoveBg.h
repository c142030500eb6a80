#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;

/// Scrolls the picture of the `Image` beside it without end.
class Animation_MoveBg : public Component {
public:
    static void Describe(Schema& schema);

    float offsetX = 0;
    float offsetY = 0;
    // In pictures a second.
    float speedX = 0.2f;
    float speedY = 0.2f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Image> mat;
};

}  // namespace fm
