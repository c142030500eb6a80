/*
 * Draws the world map from the view model passed as page data. Awake gathers the entries once, and
 * Active fills them on each showing, subscribes to the coin balance and scrolls to the player's
 * surroundings. While the subscription lasts, a balance change redraws the buy buttons; Hide and
 * UIOnDestroy end it. Entry index, world level and record id are tied together: the entry at index
 * 0 stands for world 1.
 */
#include "screens/main/rebirth/RebirthUIPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/main/rebirth/ItemCity.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/rebirth/RebirthUIData.h"
#include "screens/main/rebirth/UIRebirthInfo.h"
#include "state/Data.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kUnknown = "???";
// The looks of the next world's buy button.
constexpr int kAffordableLook = 3;
// The hint look in ItemCity uses the same index into `btnState`, so a reordering of those pictures
// touches both.
constexpr int kUnaffordableLook = 4;
/// The entry that the map scrolls to stands this many places below the top.
constexpr int kFocusBelowTop = 2;

// A bad index is logged and gives an empty sprite; `arrayName` serves only the log.
Sprite SpriteAt(const List<Sprite>& sprites, int index, const char* arrayName) {
    if (sprites.HasIndex(index)) return sprites[index];
    // "No picture at this index"
    Log::Error("{} has no picture {}", arrayName, index);
    return {};
}

}  // namespace

RebirthUIPanel::RebirthUIPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::RebirthUIPanel;
}

void RebirthUIPanel::Awake(Ref<Node>) {
    backBtn = Find<MyButton>("backBtn");
    worldMapContent = Find("worldMapContent");
    worldMapScrollView = Find<ScrollView>("worldMapScrollView");
    titleTxt = Find<MyText>("titleTxt");
    uiRebirthInfo = Find<UIRebirthInfo>("UIRebirthInfo");
    items.clear();
    if (!worldMapContent) return;
    for (int i = 0; i < worldMapContent->ChildCount(); ++i) {
        const Ref<ItemCity> item = worldMapContent->Child(i)->Get<ItemCity>();
        if (!item) continue;
        // Counts the entries found so far, not the children: with a plain node between two
        // entries, they still get 0 and 1. It also replaces any index from the template.
        item->index = items.Count();
        item->AddClickCb([this](int worldId) { OnBuyCityBtnClick(worldId); });
        items.push_back(item);
    }
}

void RebirthUIPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &RebirthUIPanel::Hide});
}

void RebirthUIPanel::Start() {
    SetShown(worldMapContent, true);
}

void RebirthUIPanel::Active() {
    VoUIPage::Active();
    data = _data().As<RebirthUIData>();
    if (!data) return;

    // Drops the subscription of an earlier showing, so that showing the page again without a Hide
    // does not leave two.
    disposable.Cancel();
    if (const Ptr<Observable<double>> coins = PlayerMgr::Instance().GetPropByItemType(Item::Coin)) {
        disposable = coins->Subscribe(this, [this](double balance) { RefreshLvUpBtnUI(balance); });
    }
    for (const Ref<ItemCity>& item : items) ShowItem(*item, item->index + 1);
    FocusToTargetCityItem(data->worldLv + 1);
}

void RebirthUIPanel::ShowItem(ItemCity& item, int world) {
    const Ptr<const RebirthConfig> config = RebirthMgr::Instance().GetRebirthConfigByLv(world);
    if (!config) return;
    const int current = data->worldLv;
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (world <= current + 1) {
        // The next world's price is written on the passed worlds and the current one too, but
        // `costTrans` is hidden there, so it is seen only where it applies.
        item.costNum->SetContent(UnitUtils::ConvertToUnit(Data::NextWorldPrice(), 2));
        const Ptr<const float> percent = data->incomeCoefDic.Find(world);
        item.income->SetContent(UnitUtils::GetRewardString(ToInt(percent ? *percent : 0)) + "%");
        if (sprites) item.icon->SetSprite(SpriteAt(sprites->citys, config->iconId, "citys"));
    } else {
        item.costNum->SetContent(kUnknown);
        item.income->SetContent(kUnknown);
        // `iconClearId` counts from 1, so 1 picks the picture at index 0, while `iconId` above is
        // used as an index directly.
        if (sprites) item.icon->SetSprite(SpriteAt(sprites->citysClear, config->iconClearId - 1, "citysClear"));
    }
    item.SetChooseStatus(world == current);
    SetShown(item.mark, world == current);
    SetShown(item.saled, world < current);
    SetShown(item.locked, world > current + 1);
    item.cityName->SetText(config->nameId);
    item.cityDes->SetText(config->description);
    item.buildNumText->SetContent(std::to_string(FarmGridMgr::Instance().GetTargetWorldFarms(config->id).Count()));
    SetShown(item.costTrans, world > current);
    SetShown(item.btnBuy->node, world > current);
}

void RebirthUIPanel::Refresh() {
    VoUIPage::Refresh();
}

// The balance only triggers the refresh; whether it suffices is asked of Data::NextWorldEnough.
void RebirthUIPanel::RefreshLvUpBtnUI(double /*coins*/) {
    if (!data) return;
    const int next = data->worldLv + 1;
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    for (const auto& [world, cost] : data->buyCityCostDic) {
        // Records may outnumber the entries on the page; those without an entry are passed over.
        if (!items.HasIndex(world - 1)) continue;
        const Ref<MyButton> button = items[world - 1]->btnBuy;
        if (!button) continue;
        if (world != next) {
            button->SetInteractable(false);
            continue;
        }
        const Ref<Image> face = button->node->Get<Image>();
        if (!sprites || !face) continue;
        // Only the look changes with the balance. The next world's button is not disabled here
        // when coins are short, as a failed charge is what offers the missing ones.
        const int look = Data::NextWorldEnough() ? kAffordableLook : kUnaffordableLook;
        face->SetSprite(SpriteAt(sprites->btnState, look, "btnState"));
    }
}

void RebirthUIPanel::FocusToTargetCityItem(int index) {
    if (!worldMapContent) return;
    const float half = static_cast<float>(items.Count()) * kItemPitch / 2;
    // Positions run from minus half the list's height to plus half. With 10 entries, half is 5
    // pitches: in world 3 the index is 4, giving 4 - 2 - 5 = -3 pitches. With the world unknown,
    // index 1 gives -6, which the clamp holds at -5.
    const float y = std::clamp(static_cast<float>(index - kFocusBelowTop) * kItemPitch - half, -half, half);
    // A flick still under way from the last showing would carry the list off again.
    if (worldMapScrollView) worldMapScrollView->StopMovement();
    const Vec3 at = worldMapContent->LocalPosition();
    worldMapContent->SetLocalPosition({at.x, y, 0});
}

void RebirthUIPanel::Hide() {
    // Coin changes no longer redraw the page once it is hidden; Active subscribes anew.
    disposable.Cancel();
    VoUIPage::Hide();
}

void RebirthUIPanel::UIOnDestroy() {
    // The callback holds `this`, so it must not outlive a page destroyed without being hidden
    // first.
    disposable.Cancel();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
