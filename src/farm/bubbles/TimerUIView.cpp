#include "farm/bubbles/TimerUIView.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubblePlace.h"

namespace fm {

void TimerUIView::Describe(Schema& schema) {
    schema.Field("fillImg", &TimerUIView::fillImg);
}

void TimerUIView::ShowBubble(Ref<Node> followed, Vec3 offset) {
    person = followed;
    following_ = static_cast<bool>(followed);
    add = offset;
    // The first frame without the offset: the owner shows it later.
    if (person) {
        if (const auto place = BubblePlace(*node, person->Position())) node->SetLocalPosition(*place);
    }
    node->SetLocalScale(1);
    UpdateProgress(0);
    isShow = true;
}

void TimerUIView::UpdateProgress(float progress) {
    if (fillImg) fillImg->fillAmount = progress;
}

void TimerUIView::ResetBubble() {
    node->SetActive(false);
    isShow = false;
    following_ = false;
    person = {};
}

void TimerUIView::OnLateUpdate() {
    if (!following_) return;
    // What it followed is gone, and with it whoever would have handed it back.
    if (!person || !person->IsActiveInHierarchy()) {
        ResetBubble();
        return;
    }
    if (const auto place = BubblePlace(*node, person->Position())) node->SetLocalPosition(*place + add);
}

}  // namespace fm
