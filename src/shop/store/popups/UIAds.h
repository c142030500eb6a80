#pragma once

#include "engine/scene/Component.h"

namespace fm {

class MyText;

/// The popup that sells the removal of ads, on the main screen. Its buttons are bound in its template.
class UIAds : public Component {
public:
    static void Describe(Schema& schema);

    Ref<MyText> price;

    /// After its opener has opened it: shows the store's price and reveals the main screen's no-ads button for good.
    void Open();
    /// Keeps the template's price while the store lists no such product.
    void InitNoAdsPrice();
    void BtnClose();
    void BtnBuy();
    void Close() { BtnClose(); }
};

}  // namespace fm
