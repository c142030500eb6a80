/*
 * Flies one produce icon to its landing point and completes a customer's trade there. SetInfo
 * stops any earlier flight, prepares the sprite and runs a sequence of rise, jump and fade, whose
 * end calls Land. Land trades only with a customer who is still active and on the visit noted at
 * the start, but it retires the icon in every case.
 */
#include "farm/crops/FlyCropUIView.h"

#include "engine/render/WorldSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Sequence.h"
#include "farm/customers/Customer.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/util/SpriteUtil.h"
#include "scene/effects/EffectMgr.h"
#include "state/IGame.h"
#include "traffic/paths/IdlePoint.h"

namespace fm {
namespace {

// A local height to reach, not a distance added to the starting height.
constexpr float kRiseY = 0.3f;
// Rise, jump and fade take 0.7 + 0.7 + 0.3 = 1.7 s, which equals kFlightSeconds in CropCtrl.cpp.
// Change them together, or unseen sales no longer take as long as seen ones.
constexpr float kRiseSeconds = 0.7f;
constexpr float kJumpSeconds = 0.7f;
constexpr float kLandedShrink = 0.7f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTeleportScale = 0.7f;
constexpr float kMoneyScale = 1;
constexpr float kDoubledMoneyScale = 1.3f;

}  // namespace

void FlyCropUIView::Describe(Schema& schema) {
    schema.Field("jumpPower", &FlyCropUIView::jumpPower);
}

void FlyCropUIView::OnCreate() {
    FindIcon();
    originScale = node->LocalScale().x;
}

void FlyCropUIView::FindIcon() {
    const Ref<Node> crop = node->Child("crop");
    _cropIcon = crop ? crop->Get<WorldSprite>() : nullptr;
}

void FlyCropUIView::SetInfo(const std::string& iconName, Vec3 targetPos, int orderInLayer, int farmId,
                            Ref<Customer> cus) {
    isShow = true;
    // An earlier flight left running would pull at the same node, and its Land would hide the new
    // icon.
    Tween::KillAll(this);
    // A new icon is made inactive, and is only created when it is first shown.
    if (!_cropIcon) FindIcon();
    if (_cropIcon) {
        _cropIcon->sprite = SpriteUtil::GetSpriteByName(iconName);
        _cropIcon->color = kWhite.WithAlpha(0);
        _cropIcon->sortOrder = orderInLayer;
    }
    // Must precede the sequence: a first activation runs OnCreate, which reads the originScale
    // used below. With the 0.075 set by the launcher, the icon shrinks to 0.0525.
    node->SetActive(true);

    // The -1 is only a filler, as Land tests for a customer before it compares visits.
    const int visit = cus ? cus->customerSceneId : -1;
    Sequence::Create(this)
        .Append(Tween::LocalMoveY(node, kRiseY, kRiseSeconds))
        .Join(Tween::Fade(_cropIcon, 1, kRiseSeconds))
        .Append(Tween::Scale(node, originScale * kLandedShrink, kJumpSeconds))
        .Join(Tween::Jump(node, targetPos, jumpPower, kJumpSeconds))
        .Append(Tween::Fade(_cropIcon, 0, kFadeSeconds))
        .OnComplete([this, orderInLayer, farmId, cus, visit] { Land(orderInLayer, farmId, cus, visit); });
}

void FlyCropUIView::Land(int orderInLayer, int farmId, Ref<Customer> cus, int visit) {
    // A pooled customer may be on another visit by now.
    if (cus && cus->customerSceneId == visit && cus->node->IsActiveInHierarchy()) {
        // Read before the trade, so the effect and the sound use the place where the customer
        // stood when the icon landed.
        const Vec3 at = cus->node->Position();
        const Ref<EffectMgr> effects = EffectMgr::Current();
        if (effects) effects->PlayChuansong(at, kTeleportScale);
        cus->DoTradeNew();
        // Only item 0 plays the money effect, so a harvest shows it at most once, however many
        // items it has.
        const auto points = IdlePoint::idlePoint.Find(farmId);
        if (orderInLayer == 0 && effects && points && !points->empty())
            effects->PlayMoney(points->front(), IGame::doubleWatch ? kDoubledMoneyScale : kMoneyScale);
        if (const Ref<AudioMgr> audio = AudioMgr::Current()) audio->Play("Crop_Come", at);
    }
    isShow = false;
    node->SetActive(false);
}

}  // namespace fm
