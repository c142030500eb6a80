#pragma once

#include "engine/core/List.h"
#include "engine/scene/Schema.h"

namespace fm {

class Image;
class MyText;

/// A farm's row in the farm office's report. Its button looks at the farm.
class ItemReport : public Component {
public:
    enum Mark { kBest = 0, kWeakest = 1, kLongQueue = 2 };

    /// More customers than this in one of the farm's lines counts as a long queue.
    static constexpr int kLongQueueLength = 5;

    static void Describe(Schema& schema);

    Ref<Image> icon;
    Ref<MyText> farmName, level, price, saleMiniSingle, saleCustomer;
    List<Ref<Node>> state;
    int farmId = 0;

    /// Closes the window and glides the camera to the farm.
    void GotoFarm();
    /// Whether one of the farm's lines is longer than `kLongQueueLength`.
    static bool HasLongQueue(int farmId);
};

}  // namespace fm
