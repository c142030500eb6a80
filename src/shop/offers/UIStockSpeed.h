#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Text;

/// The popup that makes every farm's crops grow faster for a minute, for a rewarded advertisement.
class UIStockSpeed : public Component {
public:
    static void Describe(Schema& schema);

    void BtnWatch();
    void BtnCancle();
    void WatchAdCallBack(bool isSuccess);

    /// The description, written in the language of the first opening.
    Ref<Text> des;

protected:
    void OnEnable() override;

private:
    bool described = false;
};

}  // namespace fm
