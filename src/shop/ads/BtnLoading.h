#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// Covers its ad button with a spinner while no ad is ready.
class BtnLoading : public Component {
public:
    void UpdateReady();
    /// For as long as the button's action needs no ad.
    void HiddenLoading();
    void ShowLoading() { SetEnabled(true); }

    /// Not read: the spinner turns by itself.
    float updateTime = 0;

protected:
    void OnEnable() override { UpdateReady(); }

private:
    Ref<Node> loadingObj;
};

}  // namespace fm
