// The reward of a visit: its draw, its icon over the pad, the tap that collects it and its flight to the player.

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioController.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/airport/AirCollider.h"
#include "scene/airport/AirPortObjMgr.h"
#include "scene/airport/AirplaneExcel.h"
#include "scene/airport/ItemAirRes.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/effects/EffectMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/Item.h"

namespace fm {
namespace {

constexpr const char* kIconTemplate = "Prefabs/Item/ItemAirRes";
constexpr float kMaterialIconScale = 1.5f;
constexpr float kMaterialFlightScale = 2;
/// The size of a flying material before its scale, in canvas units.
constexpr float kMaterialIconSize = 64;
constexpr float kMaterialWait = 0.5f;
constexpr float kMaterialFlight = 1;
constexpr float kFlashScale = 5;
constexpr float kSoundVolume = 0.5f;
/// A finger that travels further between press and release was dragging the view. Measured on a screen 1080 wide.
constexpr float kTapPixels = 100;
constexpr float kReferenceWidth = 1080;

// The first rows of the table are the materials, so a row number up to kLastMaterial is also the
// material's number.
bool IsMaterial(int row) {
    return row >= 0 && row <= AirplaneExcel::kLastMaterial;
}

}  // namespace

int AirplaneExcel::TotalRatio() {
    int total = 0;
    for (const Row& row : rows) total += row.Ratio;
    return total;
}

// Walks the running total of the weights. With weights 3, 3, 1, 1, 1 the total is 9: rolls 0 to 2
// give row 0, 3 to 5 row 1, and 6, 7 and 8 rows 2, 3 and 4. A roll past the total ends on the last
// row.
int AirplaneExcel::Pick(int roll) {
    int total = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        total += rows[i].Ratio;
        if (roll < total) return i;
    }
    return rows.Count() - 1;
}

void AirPortObjMgr::ShowAirTip() {
    // The draw comes before the icon is made, so the visit has its reward even when the icon can't
    // be shown.
    rewardType = AirplaneExcel::Pick(Random::Game().Range(0, AirplaneExcel::TotalRatio()));
    // One icon serves every visit to this airport. If it could not be made, the next visit tries
    // again.
    if (!itemAirRes) {
        const Template icon = Template::Find(kIconTemplate);
        const Ref<Node> root = IGame::GetRootBubble();
        if (!icon || !root) return;
        const Ref<Node> view = icon.Instantiate(root);
        view->SetLocalScale(1);
        itemAirRes = view->Get<ItemAirRes>();
        if (!itemAirRes) return;
    }
    itemAirRes->node->SetLocalScale(IsMaterial(rewardType) ? kMaterialIconScale : 1);
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (itemAirRes->res && sprites && sprites->resourceType.HasIndex(rewardType)) {
        // The pictures are drawn large; the bubble's frame gives the icon its size.
        itemAirRes->res->SetSprite(sprites->resourceType[rewardType]);
    }
    itemAirRes->node->SetActive(true);
    // Placed at once, without waiting for the next OnLateUpdate, so it doesn't appear first at its
    // last position.
    PlaceOverPad(*itemAirRes->node);
}

// A tap is judged on release, against the position kept from the press, which may be many frames
// earlier.
void AirPortObjMgr::UpdateTaps() {
    if (Input::PointerDown()) inputPos = Input::PointerPosition();
    if (!Input::PointerUp()) return;
    // Scaled to the reference width, so the limit is the same share of any screen: 150 pixels on a
    // screen 2160 wide count as 75 and still pass as a tap.
    const float travelled = glm::distance(Input::PointerPosition(), inputPos) * (kReferenceWidth / Screen::Width());
    const Ref<Camera> camera = Camera::Main();
    if (travelled > kTapPixels || !camera) return;
    // A finger on a button of the screen presses that, not the helicopter behind it.
    if (Pointers::IsOverUi()) return;
    const auto hit = Physics::Raycast(camera->ScreenRay(Input::PointerPosition()));
    // The collider may sit on a child of the marked node, hence the search through the parents.
    if (!hit || !hit->node || !hit->node->GetInParents<AirCollider>()) return;
    // Keeps a visit from paying twice: Leave clears canAir within Collect, so a second tap stops
    // here.
    if (!IsBuildComplete || !canAir || IGame::ViewIsOpen()) return;
    Collect();
}

void AirPortObjMgr::Collect() {
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kSoundVolume);
    // Taken before Leave changes the visit. In a rocket world the helicopter is hidden, so the
    // reward flies from the landing point.
    const Vec3 from = Canvas::WorldToUi(airPort && airPort->IsActive() ? airPort->Position()
                                        : comePos                      ? comePos->Position()
                                                                       : Vec3{});
    Leave();
    if (itemAirRes) itemAirRes->node->SetActive(false);
    if (!AirplaneExcel::rows.HasIndex(rewardType)) return;
    const AirplaneExcel::Row& row = AirplaneExcel::rows[rewardType];
    if (IsMaterial(rewardType)) {
        // The material is credited at once and the flight is only for show, so nothing is lost
        // when FlyMaterial returns early.
        IGame::AddBuildNeed(rewardType, row.RewardNumber);
        FlyMaterial(from);
    } else if (rewardType == AirplaneExcel::kCoins) {
        // Coins are a multiple of the lowest sale value: with saleMin at 50 and a RewardNumber of
        // 1, the player gets 50.
        EffectCtrl::Instance().ShowFlyCoinAnim(from, Data::saleMin * row.RewardNumber, ItemGetType::Award);
    } else {
        EffectCtrl::Instance().ShowFlyGemAnim(from, row.RewardNumber, ItemGetType::Award);
    }
}

// Flies a picture of the material to btnAd. The icon waits half a second and travels for one, and
// maskGray stays on for those 1.5 seconds.
void AirPortObjMgr::FlyMaterial(Vec3 from) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!sprites || !sprites->resourceType.HasIndex(rewardType) || !main || !main->rootTop || !main->btnAd) return;
    const Ref<Node> icon = RectTransform::Create("airMaterial", main->rootTop)->node;
    icon->SetPosition(from);
    icon->SetLocalScale(kMaterialFlightScale);
    const Ref<Image> image = icon->Add<Image>();
    image->SetSprite(sprites->resourceType[rewardType]);
    icon->Get<RectTransform>()->SetSize(Vec2(kMaterialIconSize));
    // The icon lies on top of the main screen and would otherwise catch touches meant for what is
    // under it.
    image->takesTouches = false;
    if (main->maskGray) main->maskGray->SetActive(true);
    const Ref<Node> target = main->btnAd;
    const Ref<Node> mask = main->maskGray;
    // The flight's end point is read now, while the closing effect reads the button's position
    // again on arrival. The callback holds its own references and uses no member of the airport.
    Sequence::Create(icon)
        .AppendInterval(kMaterialWait)
        .Append(Tween::Move(icon, target->Position(), kMaterialFlight))
        .OnComplete([icon, target, mask] {
            if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayBaoji(target->Position(), 1);
            icon->Destroy();
            if (mask) mask->SetActive(false);
        });
    // The flash plays at the starting point right away, during the icon's wait.
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayBaoGuang(from, kFlashScale);
}

}  // namespace fm
