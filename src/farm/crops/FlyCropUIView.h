#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Customer;
class WorldSprite;

/// A produce icon that rises from a harvested plot and jumps to the front of its farm's line, where it completes its
/// buyer's purchase. Icons are pooled by `BubbleMgr`, which hands out those whose `isShow` is false.
class FlyCropUIView : public Component {
public:
    static void Describe(Schema& schema);

    /// The height of the jump.
    float jumpPower = 0.3f;
    /// The picture on the child "crop".
    Ref<WorldSprite> _cropIcon;
    /// The local x scale it was made with.
    float originScale = 1;
    /// In flight.
    bool isShow = false;

    /// Flies to `targetPos` in 1.7 s. `orderInLayer` is its place in the harvest, and the first of a harvest also
    /// rings up the money. A buyer that has gone, or moved on to another visit, is passed over.
    void SetInfo(const std::string& iconName, Vec3 targetPos, int orderInLayer, int farmId, Ref<Customer> cus);

private:
    void OnCreate() override;
    void FindIcon();
    void Land(int orderInLayer, int farmId, Ref<Customer> cus, int visit);
};

}  // namespace fm
