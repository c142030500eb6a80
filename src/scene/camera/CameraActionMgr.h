#pragma once

namespace fm {

class CameraActionMgr {
public:
    /// Whether there is a camera rig and its `isMove` is set.
    static bool IsCameraMoving() { return false; }  // TODO(camera)
};

}  // namespace fm
