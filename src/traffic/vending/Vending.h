#pragma once

#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace fm {

struct VendingInfo;

/// A vending machine in the scene. It shows a coin while it has stock, and a tap collects it.
class Vending : public Component {
public:
    Ptr<VendingInfo> vendingInfo() const { return _vendingInfo; }
    void SetVendingInfo(Ptr<VendingInfo> info) { _vendingInfo = info; }

    /// Asks for its stock to be paid out, once the tutorial allows that.
    void OnGetVendingCoin();
    /// Shows whether it has stock. A subscriber's machine then collects itself.
    void RefreshBubbleEffect();
    void DoDestroy();

private:
    void OnCreate() override;
    bool HasStock() const;

    Ptr<VendingInfo> _vendingInfo;
    Ref<Node> _clickBox;
    Ref<Node> fx_jingbi2;
};

}  // namespace fm
