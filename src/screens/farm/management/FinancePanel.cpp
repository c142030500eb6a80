/*
 * Draws the finance tab from figures worked out beforehand: two totals, a cell for each status
 * figure and a cell for each bought farm. `Active` reads the page's shared data and hands each
 * list to its cells, which fill themselves in `Refresh`. A cell turns its figure into text,
 * chooses icons and marks, and on a press closes the whole management page and moves the camera to
 * the place concerned. The status cells find that place by their position among their siblings, so
 * their order matters.
 */
#include "screens/farm/management/FinancePanel.h"

#include "engine/ui/Image.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteUtil.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/FarmManagementPanel.h"
#include "screens/farm/management/ItemReport.h"
#include "state/Data.h"

namespace fm {
namespace {

constexpr int kDecimals = 2;
constexpr const char* kLevelTextId = "30";
constexpr const char* kIncomeTextId = "54";
constexpr const char* kServedTextId = "55";
/// Crops made a minute. The figure is not the car park's, so it has its own text.
constexpr const char* kMadeTextId = "94010";
constexpr const char* kPerMinuteTextId = "68";
constexpr const char* kWaitingTextId = "69";
constexpr const char* kPercentSuffix = " %";
/// The gate's anchor among the scene arrows.
constexpr int kGateArrow = 4;
constexpr const char* kParkingLotNode = "ParkingLot/tingCheChang";
constexpr const char* kFocusPointNode = "cameraFocusPoint";
/// The cells' places among their siblings that look at the gate and the car park: the row template is child 0.
constexpr int kQueueSibling = 3;
constexpr int kParkSibling = 5;
// Where a figure turns from good to fair to bad: the queue in customers, supply and occupancy in percent.
constexpr double kShortQueue = 2;
constexpr double kLongQueue = 3;
constexpr double kFullSupply = 100;
constexpr double kRoomyPark = 75;
constexpr double kCrowdedPark = 90;

void HideManagementPage() {
    if (const Ref<FarmManagementPanel> page = VoUIPage::GetPage<FarmManagementPanel>()) page->Hide();
}

void FocusNow(const Ref<Node>& target) {
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    // Callers may pass a null target when the scene lacks the place; the camera then stays where
    // it is.
    if (camera && target) camera->FocusCameraOnTarget(target, 0);
}

struct Moods {
    bool good, bad, normal;
};

/// Good below `goodBelow`, bad above `badAbove`, and fair from one to the other.
Moods Banded(double value, double goodBelow, double badAbove) {
    // The flags are filled in the order good, bad, normal. Both limits count as fair: with 2 and
    // 3, a queue of 1.9 is good, 2 and 3 are fair, and 3.1 is bad. One flag is set for any number
    // as long as `goodBelow` is not above `badAbove`.
    return {value<goodBelow, value> badAbove, value >= goodBelow && value <= badAbove};
}

}  // namespace

FinancePanel::FinancePanel() : VoUIPage(TabPage{GamePath::FinancePanel}) {}

void FinancePanel::Awake(Ref<Node>) {
    totalSaleSpeedTxt = Find<MyText>("totalSaleSpeedTxt");
    totalProductSpeedTxt = Find<MyText>("totalProductSpeedTxt");
    statusItem = Find("statusItem");
    farmInfoItem = Find("farmInfoItem");
    statusContent = Find("statusContent");
    farmInfoContent = Find("farmInfoContent");
}

void FinancePanel::Start() {
    // The two templates serve as patterns for the cells, so they must not show as rows themselves.
    SetShown(statusItem, false);
    SetShown(farmInfoItem, false);
}

void FinancePanel::Active() {
    VoUIPage::Active();
    const Ref<FarmManagementData> data = _data().As<FarmManagementData>();
    // The figures come from the page's data, and without it the texts and cells are left as they
    // are.
    if (!data) return;
    if (totalSaleSpeedTxt) totalSaleSpeedTxt->SetContent(UnitUtils::ConvertToUnit(data->totalSaleSpeed, kDecimals));
    if (totalProductSpeedTxt) {
        totalProductSpeedTxt->SetContent(UnitUtils::ConvertToUnit(data->totalProductSpeed, kDecimals));
    }
    if (!data->statusDatas.empty() && statusItem) {
        ShowCellItems<FinanceStatusItem>(statusItem, data->statusDatas, statusContent);
    }
    if (!data->farmInfoDatas.empty() && farmInfoItem) {
        ShowCellItems<FinanceFarmInfoItem>(farmInfoItem, data->farmInfoDatas, farmInfoContent);
    }
}

void FinanceStatusItem::OnCreate() {
    titleTxt = Find<MyText>("titleTxt");
    desTxt = Find<MyText>("desTxt");
    normalStateBg = Find("normalStateBg");
    goodStateBg = Find("goodStateBg");
    badStateBg = Find("badStateBg");
    humanIcon = Find("humanIcon");
    buildIcon = Find("buildIcon");
    carIcon = Find("carIcon");
    // A new cell starts with the fair background and the person icon. `Refresh` sets the icons for
    // every type, but the backgrounds only for types that can be good or bad.
    SetShown(normalStateBg, true);
    SetShown(humanIcon, true);
    for (const Ref<Node>& off : {goodStateBg, badStateBg, buildIcon, carIcon}) SetShown(off, false);
    // The button sits on the cell's own node, so the whole cell can be pressed.
    AddUIEventListener(node->GetOrAdd<MyButton>(), {this, &FinanceStatusItem::OnClick});
}

void FinanceStatusItem::Refresh(const FinanceStatusItemData& data) {
    _data = data;
    if (titleTxt) titleTxt->SetText(ToText(data.titleId));
    const FinanceStatusType type = data.statusType;
    SetShown(humanIcon, type == FinanceStatusType::PassengerFlow || type == FinanceStatusType::EnterRate);
    SetShown(buildIcon, type == FinanceStatusType::QueueLength || type == FinanceStatusType::SupplyRate);
    SetShown(carIcon, type == FinanceStatusType::ParkOccupancy);
    const std::string value = UnitUtils::ConvertToUnit(data.value, kDecimals);
    // The bands compare the raw number, not its shortened text, so rounding for display cannot
    // move a figure into another band.
    const double v = data.value;
    std::optional<Moods> moods;
    switch (data.statusType) {
        case FinanceStatusType::PassengerFlow:
        case FinanceStatusType::EnterRate:
            if (desTxt) desTxt->SetText(kPerMinuteTextId, value);
            break;
        case FinanceStatusType::QueueLength:
            if (desTxt) desTxt->SetText(kWaitingTextId, value);
            moods = Banded(v, kShortQueue, kLongQueue);
            break;
        case FinanceStatusType::SupplyRate:
            if (desTxt) desTxt->SetContent(value + kPercentSuffix);
            // Supply has no fair state: 100 percent is good and 99.9 is already bad.
            moods = Moods{.good = v >= kFullSupply, .bad = v < kFullSupply, .normal = false};
            break;
        case FinanceStatusType::ParkOccupancy:
            if (desTxt) desTxt->SetContent(value + kPercentSuffix);
            // Occupancy is good below 75 percent, fair from 75 to 90, and bad above 90.
            moods = Banded(v, kRoomyPark, kCrowdedPark);
            break;
    }
    // Arrivals and check-in speed have no bands and keep the background the cell already has. That
    // is the fair one from `OnCreate`, as long as the cell has not shown another type before.
    if (!moods) return;
    SetShown(goodStateBg, moods->good);
    SetShown(badStateBg, moods->bad);
    SetShown(normalStateBg, moods->normal);
}

void FinanceStatusItem::OnClick() {
    // Every status cell closes the page when pressed, also those with no place to look at. Hiding
    // comes first, so the page is out of the way when the camera moves.
    HideManagementPage();
    // With the template as child 0, a figure's cell stands one place after its type's number:
    // `QueueLength` is 2 and stands at 3, `ParkOccupancy` is 4 and stands at 5. A change to the
    // order of the figures or to the template's place has to change both constants.
    const int place = node->SiblingIndex();
    if (place == kQueueSibling) {
        const Ref<ObjMgr> hub = ObjMgr::Current();
        FocusNow(hub ? hub->GetArrowChild(kGateArrow) : nullptr);
    } else if (place == kParkSibling) {
        const Ref<Node> lot = Node::Find(kParkingLotNode);
        FocusNow(lot ? lot->Descendant(kFocusPointNode) : nullptr);
    }
}

void FinanceFarmInfoItem::OnCreate() {
    iconImg = Find<Image>("iconImg");
    nameTxt = Find<MyText>("nameTxt");
    levelTxt = Find<MyText>("levelTxt");
    priceTxt = Find<MyText>("priceTxt");
    saleSpeedTxt = Find<MyText>("saleSpeedTxt");
    tradeSpeedTxt = Find<MyText>("tradeSpeedTxt");
    productSpeedTxt = Find<MyText>("productSpeedTxt");
    isGoodImg = Find("isGoodImg");
    isBadImg = Find("isBadImg");
    isWaitlong = Find("isWaitlong");
    btnGoto = Find<MyButton>("btnGoto");
    for (const Ref<Node>& mark : {isGoodImg, isBadImg, isWaitlong}) SetShown(mark, false);
    AddUIEventListener(btnGoto, {this, &FinanceFarmInfoItem::OnGotoClick});
}

void FinanceFarmInfoItem::Refresh(const FinanceFarmInfoItemData& data) {
    // The copy is needed after this call: `OnGotoClick` takes the farm's id from it.
    _data = data;
    if (iconImg) iconImg->SetSprite(SpriteUtil::GetSpriteByName(data.iconName));
    if (nameTxt) nameTxt->SetText(data.buildNameId);
    if (levelTxt) levelTxt->SetText(kLevelTextId, ToText(data.level));
    // The price shown is asked from `Data` at this moment; the row's own `price` is not used here.
    if (priceTxt) priceTxt->SetContent(UnitUtils::ConvertToUnit(Data::GetFarmTrade(data.farmId, 1), kDecimals));
    if (saleSpeedTxt) saleSpeedTxt->SetText(kIncomeTextId, UnitUtils::ConvertToUnit(data.saleSpeed, kDecimals));
    if (tradeSpeedTxt) tradeSpeedTxt->SetText(kServedTextId, UnitUtils::ConvertToUnit(data.tradeSpeed, kDecimals));
    if (productSpeedTxt) productSpeedTxt->SetText(kMadeTextId, UnitUtils::ConvertToUnit(data.productSpeed, kDecimals));
    // `isGood` counts only when `isNormal` is false. The best farm has false and true and shows
    // the good mark, the weakest has false and false and shows the bad one, and the others show
    // neither.
    SetShown(isGoodImg, !data.isNormal && data.isGood);
    SetShown(isBadImg, !data.isNormal && !data.isGood);
    // The queue mark is not part of the row's data; it is looked up at each refresh and can appear
    // beside a good or bad mark.
    SetShown(isWaitlong, ItemReport::HasLongQueue(data.farmId));
}

void FinanceFarmInfoItem::OnGotoClick() {
    HideManagementPage();
    const Ref<ObjMgr> hub = ObjMgr::Current();
    const Ref<Node> anchors = hub ? hub->arrowPosFarm : nullptr;
    // The farm's id is used directly as the child index, so the anchors must stand in the order of
    // the ids. An id without an anchor closes the page and leaves the camera alone.
    if (anchors && _data.farmId >= 0 && _data.farmId < anchors->ChildCount()) FocusNow(anchors->Child(_data.farmId));
}

}  // namespace fm
