#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The popup that finishes a farm's construction at once for a rewarded advertisement.
class UIFastBuild : public Component {
public:
    static void Describe(Schema& schema);

    /// Opens over the main screen for the farm under construction.
    void OpenUI(int farmId);
    void BtnWatch();
    void BtnCancle();
    void WatchAdCallBack(bool isSuccess);

    /// The farm whose construction it would finish.
    int farmId = -1;
};

}  // namespace fm
