/*
 * Answers showVipUIPanel by rolling an offer into the record of VipUIMgr and opening VipUIPanel on
 * it. The constructor starts the listening and OnCloseGame ends it.
 */
#include "shop/vip/VipUICtrl.h"

#include "engine/core/Log.h"
#include "shop/vip/VipMgr.h"
#include "shop/vip/VipUIEvent.h"
#include "shop/vip/VipUIMgr.h"
#include "shop/vip/VipUIPanel.h"

namespace fm {

VipUICtrl::VipUICtrl() : _mgr(&VipUIMgr::Instance()) {
    VipUIEvent::showVipUIPanel.Add(this, &VipUICtrl::ShowUI);
}

void VipUICtrl::Init() {
    // Removed first because the constructor has already added it; a second entry would roll and
    // open the page twice for one request.
    VipUIEvent::showVipUIPanel.Remove(this, &VipUICtrl::ShowUI);
    VipUIEvent::showVipUIPanel.Add(this, &VipUICtrl::ShowUI);
}

void VipUICtrl::OnCloseGame() {
    VipUIEvent::showVipUIPanel.Remove(this, &VipUICtrl::ShowUI);
    _mgr->OnCloseGame();
}

void VipUICtrl::UpdateVipUIData() {
    const Ptr<const VipAdConfig> row = VipMgr::Instance().GetVipAdConfig();
    if (!row) {
        Log::Error("没有找到相应的vip视频点配置！");
        return;
    }
    _mgr->SetVipUIData(*row);
}

void VipUICtrl::ShowUI() {
    UpdateVipUIData();
    VipUIData* const data = _mgr->GetVipUIData();
    if (!data) {
        Log::Error("VipUI数据为空！");
        return;
    }
    // Nothing to offer yet: the world has no row, and no earlier offer was rolled.
    if (data->awardItemId == 0) return;
    VoUIPage::ShowPage<VipUIPanel>(PageData(data));
}

}  // namespace fm
