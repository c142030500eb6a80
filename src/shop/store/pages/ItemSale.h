#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// A cell of the box shop's limited-time sale. It only holds its widgets and values; the shop page fills and sells it.
class ItemSale : public Component {
public:
    static void Describe(Schema& schema);

    /// How much the offer gives.
    Ref<MyText> num;
    /// The material on offer.
    Ref<Image> icon;
    Ref<MyText> price;
    /// The currency that it costs.
    Ref<Image> type;
    Ref<MyButton> buy;
    /// The discount; its parent is the discount's badge.
    Ref<MyText> off;
    /// Shown once the offer has been bought.
    Ref<Node> saled;
    /// Its place among the cells.
    int count = 0;
    /// The row of the sale table that it offers.
    int index = 0;
    /// The coins that it costs.
    double saleCoin = 0;
};

}  // namespace fm
