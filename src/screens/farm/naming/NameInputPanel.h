#pragma once

#include <string>

#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class ChangeNameData;
class Image;
class InputField;
class MyButton;
class MyText;

/// The page on which the player names the farm. The first name is free and cannot be declined; a later one costs
/// gems. A confirmed name is handed on half a second later, once the gate's fanfare has begun.
class NameInputPanel : public VoUIPage {
public:
    /// How long the fanfare plays before the name changes.
    static constexpr float kRenameDelay = 0.5f;
    /// "Not enough gems", and "type a name first".
    static constexpr const char* kNoGemsTextId = "169";
    static constexpr const char* kEmptyNameTextId = "485";

    NameInputPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void Refresh() override;
    void Hide() override;
    void UIOnDestroy() override;

    void OnConfirmBtnClick();
    void OnNoThanksBtnClick();
    void InputValueChanged(const std::string& str);

    /// Whether a confirmed name is waiting for its half second.
    bool IsRenamePending() const { return pendingRename_.IsActive(); }

private:
    /// What the player has typed.
    std::string TypedName() const;
    /// Hides the page, plays the fanfare, and calls `then` after the delay.
    void ConfirmAndWait(std::function<void()> then);

    Ref<MyButton> noThanksBtn, confirmBtn, btnClose;
    Ref<Image> costItemIconImg;
    Ref<MyText> costNumTxt, curFarmName, newNameTxt;
    Ref<InputField> nameInputField;
    Ref<Node> costContent;
    Subscription pendingRename_;
};

}  // namespace fm
