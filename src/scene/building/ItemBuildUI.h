#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyText;

/// The label over a construction site: the time left while it is built, and then a sign that it is done.
class ItemBuildUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Shown once the site is finished.
    Ref<Node> complete;
    /// The bar, hidden once the site is finished.
    Ref<Node> progressBg;
    Ref<Image> progress;
    Ref<MyText> time;
    int farmId = 0;

    /// Offers to finish the site for an advertisement. A control of the label's template is bound to it.
    void BtnComplete();
};

}  // namespace fm
