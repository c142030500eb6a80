#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Button;
class MyButton;
class MyText;
class RectTransform;
class Toggle;

/// The settings page of the main menu: the sound switch, the language, what the letters of big numbers mean, and a
/// link to the game's community page. It is shown with the sound switch's state, as the text "1" or "0" ("true" and
/// "false" also do); without it the switch is left as it is.
class OptionPanel : public VoUIPage {
public:
    /// The buttons of the language list, and the texts that name their languages, in the order of the stored places
    /// (`GameManager::kLanguageChoices`).
    struct LanguageButton {
        const char* button;
        const char* labelId;
    };
    static constexpr Array<LanguageButton, 5> kLanguageButtons{{
        {"C_Btn0", "1820"},
        {"E_Btn", "1818"},
        {"C_Btn1", "1821"},
        {"J_Btn", "1819"},
        {"K_Btn", "1822"},
    }};

    OptionPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Active() override;
    void UIOnDestroy() override;

    void OnSwitchTglValueChange(bool isOn);
    void OnResumeValueChange();
    void OnOpenUnit();
    void OnContactUsEvent();
    /// Applies and stores the language at that place in the list, unless it is the stored one already, and closes
    /// the list either way.
    void BtnChangeLanguage(int position);
    /// Names the current language on the language button, and ticks it in the list.
    void refreshBtnText();

private:
    void OpenLanguagePanel();
    void CloseLanguagePanel();
    void CloseUpRows();

    Ref<MyButton> backBtn;
    Ref<MyButton> resumeBtn;
    Ref<MyButton> btnUnit;
    Ref<MyButton> contactUsBtn;
    Ref<MyButton> langBtn;
    Ref<Node> UIUnit;
    Ref<Toggle> switchTgl;
    Ref<RectTransform> titleTxt;
    Ref<Node> LanguageUI;
    Ref<RectTransform> languageBg;
    Ref<Button> CloseLanaguagePanel;
    Array<Ref<MyButton>, 5> langBtns;
    Ref<MyText> languageBtnText;
    /// Where the language list rests; a close leaves it below.
    Vec2 langUISrcPos{0};

    Subscription toggleSubscription_;
    Subscription closeLanguageSubscription_;
};

}  // namespace fm
