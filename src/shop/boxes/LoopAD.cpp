#include "shop/boxes/LoopAD.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/SpriteMgr.h"

namespace fm {
namespace {

// The pictures face away from the camera, as the banners are drawn to be seen.
constexpr Vec3 kFacing{0, 180, 0};

/// The banner at `index`, or none when the holder is missing or has no such banner.
void ShowBanner(const Ref<Image>& image, int index) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (!sprites || !sprites->loopsSpr.HasIndex(index)) return;
    image->SetSprite(sprites->loopsSpr[index]);
}

/// A place among the banners, counted round; 0 when there are none.
int Wrap(int index) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const int count = sprites ? sprites->loopsSpr.Count() : 0;
    return count > 0 ? ((index % count) + count) % count : 0;
}

}  // namespace

void LoopAD::OnStart() {
    sizeDelta = node->Get<RectTransform>()->Size();
    for (int i = 0; i < kPictures; ++i) {
        const Ref<Node> picture = Node::Create("loop" + std::to_string(i), node);
        picture->SetLayer(kUiLayer);
        picture->Add<RectTransform>()->SetSize(sizeDelta);
        picture->SetLocalScale(1);
        picture->SetLocalEuler(kFacing);
        picture->SetLocalPosition({sizeDelta.x * static_cast<float>(i), 0, 0});
        const Ref<Image> image = picture->Add<Image>();
        ShowBanner(image, i);
        loops.push_back(image);
    }
    showIndex = 0;
}

void LoopAD::OnUpdate() {
    tick += Time::Delta();
    if (tick <= kShowSeconds) return;
    tick = 0;
    MoveToNext();
}

void LoopAD::MoveToNext() {
    for (int i = 0; i < loops.Count(); ++i) {
        const Ref<Node> picture = loops[i]->node;
        Tween slide =
            Tween::LocalMoveX(picture, picture->LocalPosition().x - sizeDelta.x, kSlideSeconds).SetEase(Ease::Linear);
        if (i != loops.Count() - 1) continue;
        slide.OnComplete([this] {
            showIndex = Wrap(showIndex + 1);
            const Ref<Image> first = loops.front();
            // It comes in at the right end, two places after the one now shown.
            ShowBanner(first, Wrap(showIndex + kPictures - 1));
            first->node->SetLocalPosition(loops.back()->node->LocalPosition() + Vec3{sizeDelta.x, 0, 0});
            loops = {loops[1], loops[2], first};
        });
    }
}

void LoopAD::MoveToPrevious() {
    // The picture that comes in on the left has to be there before the row moves, or the window shows a gap.
    const Ref<Image> last = loops.back();
    ShowBanner(last, Wrap(showIndex - 1));
    last->node->SetLocalPosition(loops.front()->node->LocalPosition() - Vec3{sizeDelta.x, 0, 0});
    loops = {last, loops[0], loops[1]};
    for (int i = 0; i < loops.Count(); ++i) {
        const Ref<Node> picture = loops[i]->node;
        Tween slide =
            Tween::LocalMoveX(picture, picture->LocalPosition().x + sizeDelta.x, kSlideSeconds).SetEase(Ease::Linear);
        if (i == loops.Count() - 1) slide.OnComplete([this] { showIndex = Wrap(showIndex - 1); });
    }
}

}  // namespace fm
