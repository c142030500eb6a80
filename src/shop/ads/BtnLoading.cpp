/*
 * Shows or hides a cover over an ad button; the cover is created the first time no ad is ready and
 * reused afterwards.
 */
#include "shop/ads/BtnLoading.h"

#include "engine/ui/RectTransform.h"
#include "foundation/util/GOUtil.h"
#include "shop/ads/ZqAdsInterface.h"

namespace fm {

void BtnLoading::UpdateReady() {
    const bool waiting = !ZqAdsInterface::IsRewardLoaded();
    if (waiting && !loadingObj) {
        loadingObj = GOUtil::CreateGO("Prefabs/Item/BtnLoading", node, false);
        if (!loadingObj) return;
        loadingObj->SetLocalScale(1);
        loadingObj->Get<RectTransform>()->Fill();
    }
    if (loadingObj) loadingObj->SetActive(waiting);
}

void BtnLoading::HiddenLoading() {
    if (loadingObj) loadingObj->SetActive(false);
    // While disabled, the component is passed over by ZqAdsCallBack's refresh, which could
    // otherwise bring the cover back.
    SetEnabled(false);
}

}  // namespace fm
