#include "screens/farm/upgrade/ItemFarmUp.h"

#include <string>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/farm/upgrade/FarmUIData.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// Texts.
constexpr const char* kLevel = "94740";
constexpr const char* kYouHave = "94745";

/// Where the pictures of the items are, by their icon names.
constexpr std::string_view kItemIcons = "UI/Icons/";

// Faces of the level button, in `SpriteMgr::btnState`: one that can be paid, and one that cannot.
constexpr int kFaceActive = 0;
constexpr int kFaceInactive = 4;
constexpr int kAmountDecimals = 2;

/// One kind's part of the VIP view data, and the item that its next level costs.
struct VipRowView {
    bool known = false;
    int level = 0;
    std::string nameId;
    float cur = 0;
    float next = 0;
    std::string costIcon;
    double costNum = 0;
    int costId = 0;
    bool isMax = false;
};

/// The view of one kind, from its part of the view data; `known` and `costId` are still to be found.
VipRowView ViewFrom(int level, const std::string& nameId, float cur, float next, const std::string& costIcon,
                    double costNum, bool isMax) {
    VipRowView view;
    view.level = level;
    view.nameId = nameId;
    view.cur = cur;
    view.next = next;
    view.costIcon = costIcon;
    view.costNum = costNum;
    view.isMax = isMax;
    return view;
}

/// Checks the view against the farm's own level of the kind, whose row must exist, and finds the item that its next
/// row costs.
template <class Row>
void Check(VipRowView& view, const FarmInfo& farm, int farmLevel,
           Ptr<const Row> (FarmGridMgr::*rowOf)(int, int) const) {
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    view.known = view.level == farmLevel && (farms.*rowOf)(farm.farmId, farmLevel);
    if (view.isMax) return;
    if (const Ptr<const Row> next = (farms.*rowOf)(farm.farmId, farmLevel + 1)) view.costId = next->costId;
}

VipRowView ViewOf(int index, const FarmInfo& farm, const FarmGeneralizeData& data) {
    VipRowView view;
    switch (index) {
        case 0:
            view = ViewFrom(data.customerVipLv, data.customerNameId, data.curAddPower, data.nextAddPower,
                            data.customerLvUpCostItem, data.customerLvUpCostNum, data.customerLvIsMax);
            Check(view, farm, farm.vipCustomerLv, &FarmGridMgr::GetVipCustomerConfig);
            break;
        case 1:
            view = ViewFrom(data.farmerVipLv, data.farmerNameId, data.curAddTradeSpeed, data.nextAddTradeSpeed,
                            data.farmerLvUpCostItem, data.farmerLvUpCostNum, data.farmerLvIsMax);
            Check(view, farm, farm.vipFarmerLv, &FarmGridMgr::GetVipFarmerConfig);
            break;
        case 2:
            view =
                ViewFrom(data.cropStrengthenLv, data.cropNameId, data.curStrengthenPrice, data.nextStrengthenPrice,
                         data.cropStrengthenLvUpCostItem, data.cropStrengthenLvUpCostNum, data.cropStrengthenLvIsMax);
            Check(view, farm, farm.cropStrengthenLv, &FarmGridMgr::GetCropStrengthenConfig);
            break;
        default: break;
    }
    return view;
}

/// A bonus as the row shows it.
std::string Bonus(float percent) {
    return "+" + ToText(percent) + "%";
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetFace(const Ref<MyButton>& button, bool affordable) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<Image> face = button ? button->node->Get<Image>() : nullptr;
    const int faceIndex = affordable ? kFaceActive : kFaceInactive;
    if (!sprites || !face || faceIndex >= sprites->btnState.Count()) return;
    face->SetSprite(sprites->btnState[faceIndex]);
}

}  // namespace

void ItemFarmUp::Describe(Schema& schema) {
    schema.OptionalField("level", &ItemFarmUp::level);
    schema.OptionalField("cur", &ItemFarmUp::cur);
    schema.OptionalField("next", &ItemFarmUp::next);
    schema.OptionalField("desBtn", &ItemFarmUp::desBtn);
    schema.OptionalField("arrow", &ItemFarmUp::arrow);
    schema.OptionalField("max", &ItemFarmUp::max);
    schema.Field("btnLvUp", &ItemFarmUp::btnLvUp);
    schema.OptionalField("need", &ItemFarmUp::need);
    schema.Field("index", &ItemFarmUp::index);
    schema.OptionalField("costIcon", &ItemFarmUp::costIcon);
    schema.OptionalField("haveIcon", &ItemFarmUp::haveIcon);
    schema.OptionalField("have", &ItemFarmUp::have);
}

void ItemFarmUp::OnStart() {
    btnLvUp->AddBtnEvent({this, &ItemFarmUp::BtnLvUp}, true);
}

void ItemFarmUp::BtnLvUp() {
    const Ref<UIFarmUp> window = node->GetInParents<UIFarmUp>();
    if (!window) return;
    switch (index) {
        case 0: window->BtnItem0(); break;
        case 1: window->BtnItem1(); break;
        case 2: window->BtnItem2(); break;
        default: break;
    }
}

void ItemFarmUp::Show(const FarmInfo& farm, const FarmGeneralizeData& data) {
    const VipRowView view = ViewOf(index, farm, data);
    node->SetActive(view.known);
    if (!view.known) return;

    if (level) level->SetText(kLevel, std::to_string(view.level));
    if (desBtn) desBtn->SetText(view.nameId);
    if (cur) cur->SetContent(Bonus(view.cur));
    SetActive(max, view.isMax);
    SetActive(arrow, !view.isMax);
    SetActive(next ? next->node : nullptr, !view.isMax);
    SetActive(btnLvUp->node, !view.isMax);
    SetActive(have ? have->node->Parent() : nullptr, !view.isMax);
    if (view.isMax) return;

    if (next) next->SetContent(Bonus(view.next));
    // An item without a picture of its own keeps the template's.
    if (const Sprite picture = Sprite::Find(std::string(kItemIcons) + view.costIcon)) {
        if (costIcon) costIcon->SetSprite(picture);
        if (haveIcon) haveIcon->SetSprite(picture);
    }
    if (need) need->SetContent(UnitUtils::ConvertToUnit(view.costNum, kAmountDecimals));
    const PlayerMgr& player = PlayerMgr::Instance();
    const Item item = static_cast<Item>(view.costId);
    if (have) have->SetText(kYouHave, UnitUtils::ConvertToUnit(player.GetItemNum(item), kAmountDecimals));
    // A button that cannot be paid still takes the press: the controller then offers more of the item.
    SetFace(btnLvUp, player.CheckItemIsEnough(item, view.costNum));
}

}  // namespace fm
