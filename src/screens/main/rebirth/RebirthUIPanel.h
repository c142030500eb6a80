#pragma once

#include "engine/core/List.h"
#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class ItemCity;
class MyButton;
class MyText;
class ScrollView;
class UIRebirthInfo;
struct RebirthUIData;

/// The world map: every world in order, the current one marked, and the next one for sale. Its template holds one
/// entry per world record, in world order; the entry at index i shows world i + 1.
class RebirthUIPanel : public VoUIPage {
public:
    /// How far apart the entries stand.
    static constexpr float kItemPitch = 380;

    RebirthUIPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void Refresh() override;
    void Hide() override;
    void UIOnDestroy() override;

    /// The next world's buy button takes the look of what the coins can pay for; the others cannot be pressed.
    void RefreshLvUpBtnUI(double coins);
    /// Scrolls so that the entry before that index stands at the top.
    void FocusToTargetCityItem(int index);
    /// Buys the next world, whose level this is, and moves to it.
    void OnBuyCityBtnClick(int worldId);

    Ref<MyButton> backBtn;
    Ref<Node> worldMapContent;
    Ref<ScrollView> worldMapScrollView;
    Ref<MyText> titleTxt;
    Ref<RebirthUIData> data;
    /// Follows the coins while the map shows.
    Subscription disposable;
    Ref<UIRebirthInfo> uiRebirthInfo;
    List<Ref<ItemCity>> items;

private:
    void ShowItem(ItemCity& item, int world);
};

}  // namespace fm
