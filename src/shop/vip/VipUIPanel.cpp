/*
 * Shows the rolled offer and turns the player's taps into events; the reward itself is not paid
 * here. Awake finds the widgets that InitEventListener then binds, Active redraws them from the
 * page's data, and UIOnDestroy undoes the bindings.
 */
#include "shop/vip/VipUIPanel.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/names/GameColor.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/BtnLoading.h"
#include "shop/store/popups/UIAds.h"
#include "shop/vip/VipMgr.h"
#include "shop/vip/VipUIData.h"
#include "shop/vip/VipUIEvent.h"
#include "shop/vip/VipUIMgr.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kWatchTextId = "83";
constexpr int kAmountDecimals = 2;
constexpr const char* kPortraitFolder = "UI/Vip/";

}  // namespace

VipUIPanel::VipUIPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::VipPanel;
}

void VipUIPanel::Awake(Ref<Node>) {
    noThanksBtn = Find<MyButton>("noThanksBtn");
    adBtn = Find<MyButton>("adBtn");
    getNumTxt = Find<MyText>("getNumTxt");
    getIconImg = Find<Image>("getIconImg");
    visitorImg = Find<Image>("visitorImg");
    adTxt = Find<MyText>("adTxt");
    btnOpenUIAds = Find<Button>("btnOpenUIAds");
    alreadyBuy = Find("alreadyBuy");
}

void VipUIPanel::InitEventListener() {
    AddUIEventListener(noThanksBtn, {this, &VipUIPanel::OnNoThanksBtnClick});
    AddUIEventListener(adBtn, {this, &VipUIPanel::OnAdBtnClick});
    // This button is bound through its own onClick, so the subscription is kept for UIOnDestroy to
    // cancel.
    if (btnOpenUIAds) openUIAdsSubscription = btnOpenUIAds->onClick.Add(this, &VipUIPanel::onBtnOpenUIAds);
}

void VipUIPanel::Active() {
    VoUIPage::Active();
    // Without a VipUIData the icon and amount stay as they were, though the portrait and buttons
    // below are still updated.
    if (const Ref<VipUIData> data = _data().As<VipUIData>()) {
        const bool gems = data->awardItemId == VipUIMgr::kGems;
        const Ref<SpriteMgr> sprites = SpriteMgr::Current();
        // Sprite positions are not item ids: coins have id 1 and sprite 0, gems id 2 and sprite 1.
        const int icon = gems ? 1 : 0;
        if (getIconImg && sprites && sprites->coinType.HasIndex(icon)) {
            getIconImg->SetSprite(sprites->coinType[icon]);
            // Comes after SetSprite, so that the size is taken from the new icon.
            getIconImg->SetNativeSize();
        }
        if (getNumTxt) {
            getNumTxt->SetContent(UnitUtils::ConvertToUnit(data->awardItemCount, kAmountDecimals));
            getNumTxt->color = gems ? GameColor::gemGold : GameColor::coinWhite;
        }
    }
    ShowVisitor();
    if (adTxt) adTxt->SetText(kWatchTextId);
    if (const Ref<BtnLoading> loading = adBtn ? adBtn->node->GetInChildren<BtnLoading>() : nullptr) {
        loading->ShowLoading();
    }
    UpdateBuyAlready();
}

void VipUIPanel::ShowVisitor() {
    if (!visitorImg) return;
    // The model name doubles as the portrait's file name under the folder. It comes from the kept
    // copy in VipMgr, so it follows the last InitVipAdInfo.
    const Sprite portrait = Sprite::Find(std::string(kPortraitFolder) + VipMgr::Instance().GetVipAdInfo().npcModelName);
    // With no portrait found the image is hidden, so an earlier visitor's picture does not remain
    // on show.
    visitorImg->node->SetActive(static_cast<bool>(portrait));
    if (portrait) visitorImg->SetSprite(portrait);
}

void VipUIPanel::UpdateBuyAlready() {
    // The two calls test opposite conditions on the same flag, so the button and the note never
    // show together.
    SetShown(btnOpenUIAds ? btnOpenUIAds->node : nullptr, !IGame::noAds);
    SetShown(alreadyBuy, IGame::noAds);
}

void VipUIPanel::UIOnDestroy() {
    // Target and method must match those given in InitEventListener.
    RemoveUIEventListener(noThanksBtn, {this, &VipUIPanel::OnNoThanksBtnClick});
    RemoveUIEventListener(adBtn, {this, &VipUIPanel::OnAdBtnClick});
    openUIAdsSubscription.Cancel();
    VoUIPage::UIOnDestroy();
}

void VipUIPanel::OnNoThanksBtnClick() {
    VipUIEvent::onGiveUpAdAward.Raise();
    Hide();
}

void VipUIPanel::OnAdBtnClick() {
    // The flight starts at the amount text, or at the origin if the page has none. Unlike a
    // refusal, this does not hide the page.
    VipUIEvent::onGetAdAward.Raise(getNumTxt ? getNumTxt->node->Position() : Vec3{});
}

void VipUIPanel::onBtnOpenUIAds() {
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    // Without the main menu or its ads popup, the tap does nothing.
    if (!main || !main->uiAds) return;
    main->OpenUI(main->uiAds->node);
    main->uiAds->Open();
}

}  // namespace fm
