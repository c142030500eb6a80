#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class ChannelData;
class MyButton;
class MyText;

/// The gate page's frame: the farm's name, the tabs and the way out. Its first tab is the list of channels.
class ChannelPanel : public VoUIPage {
public:
    ChannelPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Refresh() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

    Ref<Node> BackButton() const;

    /// What it was last shown with.
    Ref<ChannelData> data;

private:
    void OnManagementClick();
    void OnGeneralizeClick();
    void OnChangeNameClick();

    Ref<MyText> farmNameTxt;
    Ref<MyButton> backBtn, managementBtn, generalizeBtn, bgMask, changeNameBtn;
    Ref<Node> managementSelectImg, generalizeSelectImg;
};

/// The list of channels, a row each.
class ChannelLvUpPanel : public VoUIPage {
public:
    ChannelLvUpPanel();

    void Awake(Ref<Node> go) override;
    void Start() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

private:
    Ref<Node> channelContent;
    Ref<Node> lvUpItem;
};

}  // namespace fm
