#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

/// A box that the navigation mesh is built from, as seen from above: a floor, or an obstacle. It counts if it is
/// running when the mesh is rebuilt.
class NavSource : public Component {
public:
    static void Describe(Schema& schema);

    // In the node's own space. Agents stand on the top of a floor.
    Vec3 center;
    Vec3 size{1, 0, 1};
    /// An obstacle cuts its outline out of every floor, whatever their heights.
    bool blocks = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fm
