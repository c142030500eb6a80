/*
 * Runs the settings page: the sound switch, the language list, the popup about units and the
 * contact button. Awake finds the widgets and closes the gap of a row that is not offered,
 * InitEventListener ties them to their handlers, and Active brings them up to date at each
 * showing. A language choice goes into GameManager's current language and into the preferences,
 * and the buttons are redrawn from the former. Widgets are looked up by name and most uses check
 * for null, so a page without one of them still works.
 */
#include "screens/main/options/OptionPanel.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/UIUtility.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/Settings.h"

namespace fm {
namespace {

// One index serves both lists: button i picks language i and carries its label. Their entries must
// therefore keep the same order too, which this count cannot check.
static_assert(OptionPanel::kLanguageButtons.Count() == GameManager::kLanguageChoices.Count());

// The height of the contact button and the space above it, which the page gives up when the button goes.
constexpr float kContactRoom = 192;

/// The sound switch's state that the page was shown with, if it was.
std::optional<bool> SoundStateOf(const PageData& data) {
    // Both spellings of a boolean are accepted. Other text gives no state, and Active then leaves
    // the switch as it is.
    const std::string& text = data.Text();
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    return std::nullopt;
}

}  // namespace

OptionPanel::OptionPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::OptionPanel;
}

void OptionPanel::Awake(Ref<Node>) {
    backBtn = Find<MyButton>("backBtn");
    resumeBtn = Find<MyButton>("resumeBtn");
    btnUnit = Find<MyButton>("btnUnit");
    contactUsBtn = Find<MyButton>("Contact US");
    langBtn = Find<MyButton>("langBtn");
    UIUnit = Find("UIUnit");
    switchTgl = Find<Toggle>("switchTgl");
    titleTxt = Find<RectTransform>("titleTxt");
    LanguageUI = Find("LanguageUI");
    languageBg = Find<RectTransform>("languageBg");
    CloseLanaguagePanel = Find<Button>("CloseLanaguagePanel");
    for (int i = 0; i < kLanguageButtons.Count(); ++i) langBtns[i] = Find<MyButton>(kLanguageButtons[i].button);
    // The label is taken from the first child of the language button, so the order of that
    // button's children matters.
    if (langBtn && langBtn->node->ChildCount() > 0) languageBtnText = langBtn->node->Child(0)->Get<MyText>();
    if (LanguageUI) {
        // The resting place is noted before the list is ever opened; CloseLanguagePanel puts the
        // list back there.
        if (const auto rect = LanguageUI->Get<RectTransform>()) langUISrcPos = rect->AnchoredPosition();
    }
    CloseUpRows();
    // With no address to write to, there is no way to reach us: the button goes, and the page ends below its rows.
    if (contactUsBtn && Settings::AddressOf(Address::CommunityPage).empty()) {
        contactUsBtn->node->SetActive(false);
        if (const Ref<RectTransform> body = Find<RectTransform>("body")) {
            body->SetSize(body->Size() - Vec2{0, kContactRoom});
        }
    }
}

// Hides the resume row and moves the two rows below it up by one place. With rows at heights 300,
// 200 and 100, the unit row goes to 300 and the language row to 200. If either the resume or the
// unit row is missing, nothing moves.
void OptionPanel::CloseUpRows() {
    const Ref<Node> resumeRow = resumeBtn ? resumeBtn->node->Parent() : nullptr;
    const Ref<Node> unitRow = btnUnit ? btnUnit->node->Parent() : nullptr;
    if (!resumeRow || !unitRow) return;
    // The rows have their places only once the page is laid out.
    Layout::Rebuild(*gameObject);
    const Vec3 resumePlace = resumeRow->Position();
    resumeRow->SetActive(false);
    // The language row must move first: it takes the place that the unit row still holds, which
    // the next line overwrites.
    if (languageBg) languageBg->node->SetPosition(unitRow->Position());
    unitRow->SetPosition(resumePlace);
}

void OptionPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &OptionPanel::Hide});
    // The subscription is kept because UIOnDestroy has to cancel it; the same holds for the one
    // that closes the language list.
    if (switchTgl) toggleSubscription_ = switchTgl->onValueChanged.Add(this, &OptionPanel::OnSwitchTglValueChange);
    AddUIEventListener(resumeBtn, {this, &OptionPanel::OnResumeValueChange});
    AddUIEventListener(btnUnit, {this, &OptionPanel::OnOpenUnit});
    AddUIEventListener(contactUsBtn, {this, &OptionPanel::OnContactUsEvent});
    AddUIEventListener(langBtn, {this, &OptionPanel::OpenLanguagePanel});
    if (CloseLanaguagePanel) {
        closeLanguageSubscription_ = CloseLanaguagePanel->onClick.Add(this, &OptionPanel::CloseLanguagePanel);
    }
    for (int i = 0; i < langBtns.Count(); ++i) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        AddUIEventListener(langBtns[i], {this, [this, i] { BtnChangeLanguage(i); }});
    }
}

void OptionPanel::Active() {
    VoUIPage::Active();
    if (const std::optional<bool> soundOn = SoundStateOf(_data()); soundOn && switchTgl) switchTgl->SetOn(*soundOn);
    refreshBtnText();
}

void OptionPanel::OnSwitchTglValueChange(bool isOn) {
    AudioController::Instance().SetAudioSwitch(isOn, true);
}

void OptionPanel::OnResumeValueChange() {
    IGame::Resume();
}

void OptionPanel::OnOpenUnit() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && UIUnit) main->OpenUI(UIUnit);
}

void OptionPanel::OnContactUsEvent() {
    Settings::Open(Address::CommunityPage);
}

void OptionPanel::OpenLanguagePanel() {
    if (LanguageUI) UIUtility::Open(LanguageUI);
}

void OptionPanel::CloseLanguagePanel() {
    // A list that is not open is left alone, so BtnChangeLanguage can call this without asking
    // first.
    if (!LanguageUI || !LanguageUI->IsActive()) return;
    const Ref<RectTransform> rect = LanguageUI->Get<RectTransform>();
    // The callback holds its own copies of the rect and the resting place, so it does not need the
    // page to be alive when it runs.
    UIUtility::Close(LanguageUI, [rect, rest = langUISrcPos] {
        if (rect) rect->SetAnchoredPosition(rest);
    });
}

// Takes a place in kLanguageChoices, not a language id. The list closes and the texts are
// refreshed even when the language is the one already stored.
void OptionPanel::BtnChangeLanguage(int position) {
    if (position < 0 || position >= GameManager::kLanguageChoices.Count()) {
        Log::Error("there is no language at place {}", position);
        return;
    }
    // The default of -1 matches no place, so with nothing stored yet even the choice of place 0 is
    // written.
    if (position != Preferences::GetInt(GameManager::kLanguageKey, -1)) {
        GameManager::currentLanguage.Set(GameManager::kLanguageChoices[position]);
        Preferences::SetInt(GameManager::kLanguageKey, position);
    }
    CloseLanguagePanel();
    refreshBtnText();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->UpdateTaskTipProgress();
}

// Goes by the current language rather than the stored place, so it is also right before the player
// has ever chosen one.
void OptionPanel::refreshBtnText() {
    const Language current = GameManager::currentLanguage.Value();
    for (int i = 0; i < GameManager::kLanguageChoices.Count(); ++i) {
        const bool chosen = GameManager::kLanguageChoices[i] == current;
        if (chosen && languageBtnText) languageBtnText->SetText(kLanguageButtons[i].labelId);
        // The list ticks the language that is shown.
        if (!langBtns[i]) continue;
        if (const Ref<Node> tick = langBtns[i]->node->Descendant("current")) tick->SetActive(chosen);
    }
}

void OptionPanel::UIOnDestroy() {
    RemoveUIEventListener(backBtn, {this, &OptionPanel::Hide});
    toggleSubscription_.Cancel();
    closeLanguageSubscription_.Cancel();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
