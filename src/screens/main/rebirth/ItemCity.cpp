/*
 * Colours one world's entry and turns its buttons into requests. A press on the buy button ends in
 * OnClickBtn, which either shows a hint or hands the world's level to `clickCb`; RebirthUIPanel
 * sets that callback and `index`, and calls SetChooseStatus as it fills the entry. `isShowTip`
 * decides between the two outcomes.
 */
#include "screens/main/rebirth/ItemCity.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ExtraEngine.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/main/rebirth/RebirthUIPanel.h"
#include "screens/main/rebirth/UIRebirthInfo.h"

namespace fm {
namespace {

constexpr const char* kTipTextId = "2008";
/// The look of a buy button that the player cannot use.
constexpr int kOutOfReachLook = 4;

// A text that the entry lacks is skipped, so one missing widget does not stop the others from
// being coloured.
void Tint(const Ref<MyText>& text, const Color& color) {
    if (text) text->color = color;
}

}  // namespace

void ItemCity::Describe(Schema& schema) {
    schema.Field("bg", &ItemCity::bg);
    schema.Field("icon", &ItemCity::icon);
    schema.Field("btnBuy", &ItemCity::btnBuy);
    schema.Field("costTrans", &ItemCity::costTrans);
    schema.Field("costNum", &ItemCity::costNum);
    schema.Field("mark", &ItemCity::mark);
    schema.Field("income", &ItemCity::income);
    schema.Field("buildNumText", &ItemCity::buildNumText);
    schema.Field("incomeTitleText", &ItemCity::incomeTitleText);
    schema.Field("buildNumTitleText", &ItemCity::buildNumTitleText);
    schema.Field("cityName", &ItemCity::cityName);
    schema.Field("cityDes", &ItemCity::cityDes);
    schema.Field("saled", &ItemCity::saled);
    schema.Field("lineImg", &ItemCity::lineImg);
    // ShowItem in RebirthUIPanel shows or hides this node along with `mark` and `saled`.
    schema.OptionalField("locked", &ItemCity::locked);
    schema.Field("index", &ItemCity::index);
    schema.Field("choosedBgColor", &ItemCity::choosedBgColor);
    schema.Field("choosedTextColor", &ItemCity::choosedTextColor);
    schema.Field("choosedIncomeColor", &ItemCity::choosedIncomeColor);
    schema.Field("noChoosedBgColor", &ItemCity::noChoosedBgColor);
    schema.Field("noChoosedTextColor", &ItemCity::noChoosedTextColor);
    schema.Field("noChoosedIncomeColor", &ItemCity::noChoosedIncomeColor);
    schema.Method("OnClickBtn", &ItemCity::OnClickBtn);
    schema.Method("BtnInfo", &ItemCity::BtnInfo);
}

void ItemCity::OnCreate() {
    ExtraEngine::Bind(btnBuy, {this, &ItemCity::OnClickBtn});
}

void ItemCity::SetChooseStatus(bool chosen) {
    // Both choices are members, so the reference stays valid for the whole call. The members are
    // read instead of the constants because the template may have replaced them.
    const Color& text = chosen ? choosedTextColor : noChoosedTextColor;
    if (bg) bg->color = chosen ? choosedBgColor : noChoosedBgColor;
    Tint(cityName, text);
    Tint(cityDes, text);
    Tint(buildNumText, text);
    Tint(incomeTitleText, text);
    Tint(buildNumTitleText, text);
    if (lineImg) lineImg->color = text;
    Tint(income, chosen ? choosedIncomeColor : noChoosedIncomeColor);
}

void ItemCity::OnClickBtn() {
    if (isShowTip) {
        VoUIPage::ShowPage<TipUIPanel>(kTipTextId);
        return;
    }
    // `index` counts from 0 and levels from 1: the first entry, index 0, asks for world 1. Without
    // a callback the press does nothing.
    if (clickCb) clickCb(index + 1);
}

void ItemCity::BtnInfo() {
    const Ref<RebirthUIPanel> page = VoUIPage::GetPage<RebirthUIPanel>();
    // The information view belongs to the map page, so it is reached through that page, and
    // nothing opens when either is absent. It is given the index as it stands, not the level.
    if (page && page->uiRebirthInfo) page->uiRebirthInfo->Open(index, UIRebirthInfo::kByPlayer);
}

void ItemCity::SetClickShowTip() {
    // Set before the button is checked, so the flag holds even for an entry without a button.
    // Nothing in this class clears it again.
    isShowTip = true;
    if (!btnBuy) return;
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<Image> face = btnBuy->node->Get<Image>();
    if (sprites && face && sprites->btnState.HasIndex(kOutOfReachLook)) {
        face->SetSprite(sprites->btnState[kOutOfReachLook]);
    }
    // The grey look is only a picture; the button has to be interactable for the press to reach
    // OnClickBtn and show the hint.
    btnBuy->SetInteractable(true);
}

}  // namespace fm
