#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Image;
class MyButton;
class MyText;
struct FarmGeneralizeData;

/// The farm page's second tab: the farm's VIP customers, VIP workers and crop research, each bought with gems.
class FarmGeneralizePanel : public VoUIPage {
public:
    FarmGeneralizePanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

    /// Whether each level button can be pressed with these gems.
    void RefreshLvUpBtnUI(double gems);

    /// The widgets of one row, which every row has alike.
    struct Row {
        Ref<Image> costItemImg;
        Ref<MyText> lvTxt, nameTxt, desTxt, curTxt, nextTxt, titleTxt, costNum;
        Ref<Node> arrowImg, isMaxLvImg;
        Ref<MyButton> lvUpBtn;
        Ref<Node> content;
    };
    Row customer, farmer, cropStrengthen;
    Ref<Node> content;
    /// The gem balance, while the tab is shown.
    Subscription disposable;
    /// Into the farm page's data, which lives for the whole run; null until first shown.
    const FarmGeneralizeData* data = nullptr;
    int farmId = -1;
    Ref<Node> fx_anniu_dianji;

private:
    /// The parts of a row that differ between the three kinds.
    struct RowValues {
        int lv;
        const std::string& nameId;
        const std::string& desId;
        const char* curTextId;
        float cur;
        float next;
        const char* firstTitleId;
        double costNum;
        bool isMax;
    };
    Row FindRow(const char* costItemImg, const char* lvTxt, const char* nameTxt, const char* desTxt, const char* curTxt,
                const char* nextTxt, const char* titleTxt, const char* costNum, const char* arrowImg,
                const char* isMaxLvImg, const char* lvUpBtn, const char* content) const;
    void RefreshRows();
    static void RefreshRow(const Row& row, const RowValues& values);
    void AfterRequest();

    void OnCustomerLvUpClick();
    void OnFarmerLvUpClick();
    void OnCropStrengthenLvUpClick();
    void PlayClickEffect(const Ref<MyButton>& button);
};

}  // namespace fm
