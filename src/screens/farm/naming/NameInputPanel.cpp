/*
 * Runs the page on which the farm's name is typed and confirmed. Active fills it from the view
 * data and shows its free or its paid form. A confirm passes its checks, hides the page and starts
 * a timer, and when that ends the name goes out through ChangeNameEvent. The page checks the gem
 * balance but takes nothing itself; while the timer runs, further confirms are ignored.
 */
#include "screens/farm/naming/NameInputPanel.h"

#include "engine/reactive/Timer.h"
#include "engine/text/InputField.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/effects/EffectMgr.h"
#include "screens/farm/naming/ChangeNameData.h"
#include "screens/farm/naming/ChangeNameEvent.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/farm/naming/FarmNameUI.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// The faces of the confirm button: free, and paid.
constexpr int kFreeFace = 0;
constexpr int kPaidFace = 3;

void SetFace(const Ref<MyButton>& button, int face) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    // A face past the end of the list leaves the button as it is: the paid face, index 3, needs at
    // least four sprites.
    if (!button || !sprites || face >= sprites->btnState.Count()) return;
    if (const Ref<Image> image = button->node->Get<Image>()) image->SetSprite(sprites->btnState[face]);
}

}  // namespace

NameInputPanel::NameInputPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::NameInputPanel;
}

void NameInputPanel::Awake(Ref<Node>) {
    noThanksBtn = Find<MyButton>("noThanksBtn");
    confirmBtn = Find<MyButton>("confirmBtn");
    btnClose = Find<MyButton>("btnClose");
    costItemIconImg = Find<Image>("costItemIconImg");
    costNumTxt = Find<MyText>("costNumTxt");
    curFarmName = Find<MyText>("curFarmName");
    newNameTxt = Find<MyText>("newNameTxt");
    nameInputField = Find<InputField>("nameInputField");
    costContent = Find("costContent");
    // What the player types is shown as it is.
    if (newNameTxt) newNameTxt->richText = false;
    if (curFarmName) curFarmName->richText = false;
    if (nameInputField) nameInputField->onValueChanged.Add(this, &NameInputPanel::InputValueChanged);
}

void NameInputPanel::InitEventListener() {
    AddUIEventListener(noThanksBtn, {this, &NameInputPanel::OnNoThanksBtnClick});
    AddUIEventListener(btnClose, {this, &NameInputPanel::OnNoThanksBtnClick});
    AddUIEventListener(confirmBtn, {this, &NameInputPanel::OnConfirmBtnClick});
}

void NameInputPanel::Start() {
    VoUIPage::Start();
}

void NameInputPanel::Active() {
    VoUIPage::Active();
    const Ref<ChangeNameData> data = _data().As<ChangeNameData>();
    if (!data) return;
    if (btnClose) btnClose->node->SetActive(false);
    // A first naming can be neither declined nor charged, so the button for declining and the
    // price both go.
    if (noThanksBtn) noThanksBtn->node->SetActive(!data->isFirstChange);
    if (costContent) costContent->SetActive(!data->isFirstChange);
    SetFace(confirmBtn, data->isFirstChange ? kFreeFace : kPaidFace);
    if (nameInputField) nameInputField->SetValue("");
    if (curFarmName) curFarmName->SetContent(data->curFarmName);
    if (costNumTxt) costNumTxt->SetContent(UnitUtils::ConvertToUnit(data->costNum, 2));
}

void NameInputPanel::Refresh() {
    VoUIPage::Refresh();
}

void NameInputPanel::Hide() {
    VoUIPage::Hide();
}

void NameInputPanel::UIOnDestroy() {
    // Drops a confirmed name that has not been raised yet. Hide leaves the timer alone, since
    // ConfirmAndWait hides the page before starting it.
    pendingRename_.Cancel();
    VoUIPage::UIOnDestroy();
}

std::string NameInputPanel::TypedName() const {
    if (nameInputField) {
        // Editing is closed before the value is read, so the name is not taken from a field still
        // being edited.
        nameInputField->EndEditing();
        return nameInputField->Value();
    }
    return newNameTxt ? newNameTxt->Content() : "";
}

void NameInputPanel::ConfirmAndWait(std::function<void()> then) {
    Hide();
    if (EffectMgr::Current()) EffectMgr::Instance().PlayDoor();
    AudioController::Instance().SoundPlay(AudioName::NameDoor);
    // Keeping the timer in pendingRename_ is what makes IsRenamePending true and lets UIOnDestroy
    // cancel it.
    pendingRename_ = Timer::After(gameObject, kRenameDelay, std::move(then));
}

void NameInputPanel::OnConfirmBtnClick() {
    // A name already confirmed is still on its way: a second press must not charge again.
    if (IsRenamePending()) return;
    ChangeNameMgr& mgr = ChangeNameMgr::Instance();
    // The name is taken now, for the page empties its field when it is shown again.
    const std::string typed = TypedName();
    if (mgr.isFirstChange()) {
        // An empty field becomes the default name, since DoChangeFarmName would refuse an empty
        // one and the first naming must end with a name.
        const std::string name = typed.empty() ? ILocal::GetById(FarmNameUI::kDefaultNameId) : typed;
        ConfirmAndWait([name] {
            // The name goes out first, so that it has been handed on when the end of the first
            // naming is announced.
            ChangeNameEvent::onChangeFarmName.Raise(name);
            ChangeNameEvent::onFirstChangeNameOver.Raise();
        });
        UIGuide::ComeNameChanged();
        return;
    }
    const Ref<ChangeNameData> data = _data().As<ChangeNameData>();
    // Without data the item is 0, but the test below returns before it is used.
    const Item costItem = static_cast<Item>(data ? data->costItem : 0);
    // The balance is tested before the text, so a player who lacks gems and typed nothing sees
    // just the gem message.
    if (!data || !PlayerMgr::Instance().CheckItemIsEnough(costItem, data->costNum)) {
        VoUIPage::ShowPage<TipUIPanel>(kNoGemsTextId);
        return;
    }
    if (typed.empty()) {
        VoUIPage::ShowPage<TipUIPanel>(kEmptyNameTextId);
        return;
    }
    ConfirmAndWait([typed] { ChangeNameEvent::onChangeFarmName.Raise(typed); });
}

void NameInputPanel::OnNoThanksBtnClick() {
    InputValueChanged(ChangeNameMgr::Instance().curFarmName());
    Hide();
}

void NameInputPanel::InputValueChanged(const std::string& str) {
    // Typed text leaves the board alone; an emptied field puts back the name held in the view
    // data.
    if (!str.empty()) return;
    const Ref<ChangeNameData> data = _data().As<ChangeNameData>();
    if (const Ref<FarmNameUI> sign = ChangeNameMgr::Instance().GetFarmNameUI(); sign && data) {
        sign->RefreshFarmNameTxt(data->curFarmName);
    }
}

}  // namespace fm
