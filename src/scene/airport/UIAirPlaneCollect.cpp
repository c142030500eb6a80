// Collecting an order of the airplane board: its plane's flight, its materials, coins and gems.

#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/airport/ItemAirPlane.h"
#include "scene/airport/TimeReward.h"
#include "scene/airport/UIAirPlane.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/effects/EffectMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/reminders/IOSNotification.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/Item.h"

namespace fm {
namespace {

constexpr float kMaterialScale = 2;
/// The size of a flying material before its scale, in canvas units.
constexpr float kMaterialSize = 64;
// The icons leave one after another: the third waits 1 + 0.2 * 2 = 1.4 seconds and lands at 2.4.
constexpr float kMaterialWait = 1;
constexpr float kMaterialWaitStep = 0.2f;
constexpr float kMaterialFlight = 1;

}  // namespace

// Pays a ready order once: the state becomes collected before the method ends, so a later press
// stops at the first check. The goods are added to `IGame::buildNeed` directly, and the flying
// icons merely picture them.
void UIAirPlane::BtnBuy(int index) {
    if (!IGame::states.HasIndex(index) || IGame::states[index] != IGame::kRewardReady) return;
    if (!TimeReward::rows.HasIndex(index)) return;
    const TimeReward::Row& row = TimeReward::rows[index];
    const Ref<ItemAirPlane> item = items.HasIndex(index) ? items[index] : nullptr;

    // Set before the cards are refreshed, so that `ShowItem` finds this order in flight and not
    // complete.
    IGame::SetMovingId(index);
    // The card shows the bonus with its fraction; only its whole part is granted.
    const int bonus = static_cast<int>(std::trunc(Data::GetOtherUpgradeAdd(CardIndex::kAirplaneOrders)));
    const List<int> types = TimeReward::Types(row);
    const List<int> numbers = TimeReward::Numbers(row);
    // Stops at the shorter list, so a type without a number grants nothing.
    for (int i = 0; i < types.Count() && i < numbers.Count(); ++i) {
        // An amount of 10 with a bonus of 1.5 adds 11, though the card reads 11.5. Types outside
        // `buildNeed` are skipped.
        if (types[i] >= 0 && types[i] < IGame::buildNeed.Count()) IGame::buildNeed[types[i]] += numbers[i] + bonus;
    }
    // Changes no amounts, so an order whose card is missing still pays in full.
    if (item) FlyMaterials(*item, bonus);

    // Coins and gems start at the card, or at the page itself when there is no card.
    const Vec3 from = item ? item->node->Position() : node->Position();
    if (row.Cash > 0) EffectCtrl::Instance().ShowFlyCoinAnim(from, Data::saleMin * row.Cash, ItemGetType::Award);
    if (row.Gem > 0) EffectCtrl::Instance().ShowFlyGemAnim(from, row.Gem, ItemGetType::Award);

    // Saved after the loop, so one write covers all the goods of the order.
    IGame::SaveBuildNeed();
    IGame::SetState(index, IGame::kRewardCollected);
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // Called after any order; it returns by itself unless `IGame::isOver()` holds.
    if (main) main->HiddenBtnAirPlane();
    BtnClose();
    // Does nothing if closing has already hidden the page, as `UpdateItems` checks for that; the
    // next `Open` then refreshes the cards.
    UpdateItems();
    UIGuide::ComeAirGet3();
    // The order is reported counting from one, so index 0 is sent as "1".
    KelAnalystic::Analystic("order_reward_new", {{"raward_index", std::to_string(index + 1)},
                                                 {"online_day_num", std::to_string(IGame::daysLogin)}});
    IOSNotification::OpenNotification();
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->ShowBox(-1, true);
}

void UIAirPlane::FlyMaterials(const ItemAirPlane& item, int /*bonus*/) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // Without the sprites, the parent or the target there is no flight, and the mask stays
    // untouched.
    if (!sprites || !main || !main->rootTop || !main->btnAd) return;
    const List<int> types = TimeReward::Types(TimeReward::rows[item.index]);
    const Ref<Node> target = main->btnAd;
    const Ref<Node> mask = main->maskGray;
    for (int i = 0; i < types.Count(); ++i) {
        const int material = types[i];
        // The material's number picks both its sprite and its icon on the card. An unknown one is
        // skipped, but it still uses up its place in the staggered start.
        if (!sprites->resourceType.HasIndex(material)) continue;
        const Ref<Image> from = item.needIma.HasIndex(material) ? item.needIma[material] : nullptr;
        const Ref<Node> icon = RectTransform::Create("orderMaterial" + std::to_string(i), main->rootTop)->node;
        // Starts over the material's own icon on the card, or at the card when that icon is
        // missing.
        icon->SetPosition(from ? from->node->Position() : item.node->Position());
        icon->SetLocalScale(kMaterialScale);
        const Ref<Image> image = icon->Add<Image>();
        image->SetSprite(sprites->resourceType[material]);
        icon->Get<RectTransform>()->SetSize(Vec2(kMaterialSize));
        // Keeps the flying icon from catching taps meant for what lies under it.
        image->takesTouches = false;
        // The first icon in flight raises the mask and the last to land lowers it. Three icons
        // count up to 3 and back to 0; orders collected in quick succession share the count, so
        // the mask stays until all have landed.
        if (materialsInFlight_++ == 0 && mask) mask->SetActive(true);
        Sequence::Create(icon)
            .AppendInterval(kMaterialWait + kMaterialWaitStep * static_cast<float>(i))
            .Append(Tween::Move(icon, target->Position(), kMaterialFlight))
            .OnComplete([this, icon, target, mask] {
                if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayBaoji(target->Position(), 1);
                icon->Destroy();
                if (--materialsInFlight_ == 0 && mask) mask->SetActive(false);
            });
    }
}

void UIAirPlane::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

}  // namespace fm
