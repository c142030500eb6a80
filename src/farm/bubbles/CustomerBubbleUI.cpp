/*
 * Plays a bubble as a chain of timed steps. `ShowBubble` resets the view and starts the chain of
 * its kind, which books its steps ahead through `At`, each at a second counted from the showing.
 * The pieces return the second at which they end, and the next piece is built on that. Tweens and
 * delays are owned by this component, so `Stop` can kill them together, and `showing_` keeps a
 * step of an earlier showing from acting on a later one. While the bubble follows somebody, each
 * late update moves it along. Clearing `isShow` gives the view back to its pool.
 */
#include "farm/bubbles/CustomerBubbleUI.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubblePlace.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyText.h"

namespace fm {
namespace {

constexpr float kOpenSeconds = 0.4f;
constexpr float kDotGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.15f;
constexpr float kPopSeconds = 0.25f;
/// The dots of a frown go one by one, this far apart.
constexpr float kDotFadeGap = 0.15f;
/// The dots are done once this one is there.
constexpr int kLastPonderingDot = 2;
constexpr Vec3 kWobble{0, 0, 15};
constexpr int kWobbleVibrato = 7;
constexpr float kWobbleElasticity = 1;

constexpr float kFrownDotGap = 0.4f;
constexpr float kFrownFaceDelay = 0.4f;
constexpr float kFrownWobble = 1;
constexpr float kFrownLinger = 1.2f;

constexpr float kParkingDotGap = 0.25f;
constexpr float kParkingFaceDelay = 0.3f;
constexpr float kParkingWobble = 0.8f;
constexpr float kParkingSignDelay = 0.2f;
constexpr float kParkingSignLinger = 0.3f;
constexpr float kParkingLinger = 0.5f;

constexpr float kCheerDelay = 0.2f;
constexpr float kCheerWobble = 1;
constexpr float kCheerPictureLinger = 0.5f;
constexpr float kCheerLinger = 0.7f;

constexpr float kSayDotGap = 0.4f;

constexpr float kSpeechScale = 2;
constexpr float kSpeechSeconds = 0.3f;
constexpr float kSpeechPopScale = 2.2f;

Ref<Node> NodeOf(const Ref<Image>& image) {
    // An unset picture becomes a null node, which `Grow` checks for when its moment comes.
    return image ? image->node : nullptr;
}

/// Shows the dots of an ellipsis at no size, ready to grow one after the other.
void ShowDotsFolded(const List<Ref<Image>>& dots) {
    for (const auto& dot : dots) {
        if (!dot) continue;
        dot->node->SetLocalScale(0);
        dot->node->SetActive(true);
    }
}

}  // namespace

void CustomerBubbleUI::Describe(Schema& schema) {
    schema.Field("bg", &CustomerBubbleUI::bg);
    schema.Field("badFaceImg", &CustomerBubbleUI::badFaceImg);
    schema.Field("goodHandImg", &CustomerBubbleUI::goodHandImg);
    schema.Field("badParkingLotImg", &CustomerBubbleUI::badParkingLotImg);
    schema.Field("goodSmile", &CustomerBubbleUI::goodSmile);
    schema.Field("sayNode", &CustomerBubbleUI::sayNode);
    schema.Field("sayText", &CustomerBubbleUI::sayText);
    schema.Field("ellipsisImgs", &CustomerBubbleUI::ellipsisImgs);
}

void CustomerBubbleUI::OnCreate() {
    HideParts();
    isShow = false;
}

void CustomerBubbleUI::HideParts() {
    for (const auto& dot : ellipsisImgs) SetShown(NodeOf(dot), false);
    for (const auto& picture : {bg, badFaceImg, goodHandImg, badParkingLotImg, goodSmile})
        SetShown(NodeOf(picture), false);
    SetShown(sayNode, false);
}

void CustomerBubbleUI::ShowBubble(bubbleType type, Ref<Node> followed, Vec3 offset, const std::string& text) {
    // The old chain has to end before the parts are reset, or its tweens would go on changing
    // them.
    Stop();
    // Must come before the chain is started, because each step remembers the number it was booked
    // under.
    ++showing_;
    HideParts();
    node->SetLocalScale(1);
    node->SetActive(true);
    person = followed;
    // Kept apart from `person`, so that somebody who has since been destroyed can be told from
    // nobody having been given.
    following_ = static_cast<bool>(followed);
    add = offset;
    isShow = true;
    isSayText = false;
    // Placed now, so that a reused view does not start at its last spot.
    Place();
    switch (type) {
        case bubbleType::badFade: PlayFrown(); break;
        case bubbleType::goodHand: PlayCheer(goodHandImg); break;
        case bubbleType::badParkingLot: PlayNoParking(); break;
        case bubbleType::goodSmile: PlayCheer(goodSmile); break;
        case bubbleType::say: PlayDots(); break;
        case bubbleType::sayText: PlaySpeech(text); break;
    }
}

void CustomerBubbleUI::SayNo() {
    Stop();
    Free();
}

void CustomerBubbleUI::ShowSayTextHidden() {
    if (!isShow || !isSayText) return;
    // Asked twice, it pops only once.
    isSayText = false;
    // The text swells from 2 to 2.2 and then shrinks to nothing, 0.3 seconds in all. `isShow`
    // stays true until then, so the pool cannot hand the view out halfway.
    Resize(0, sayNode, kSpeechPopScale, kShrinkSeconds);
    Resize(kShrinkSeconds, sayNode, 0, kShrinkSeconds);
    At(2 * kShrinkSeconds, [this] {
        // The node itself stays active here, with its text at no size. The next `ShowBubble` hides
        // the parts and sets the scales afresh.
        isShow = false;
        following_ = false;
        person = {};
    });
}

void CustomerBubbleUI::OnLateUpdate() {
    // A bubble shown without a person stays where it is and is not ended from here.
    if (!isShow || !following_) return;
    // What it followed has been destroyed or put away, so nobody is left to end it.
    if (!person || !person->IsActiveInHierarchy()) {
        SayNo();
        return;
    }
    Place();
}

void CustomerBubbleUI::Place() {
    if (!person) return;
    // Without a camera there is no place to be had, and the bubble keeps its last one.
    if (const auto place = BubblePlace(*node, person->Position())) node->SetLocalPosition(*place + add);
}

// The kinds.

void CustomerBubbleUI::PlayFrown() {
    // With three dots: open until 0.4, dots done at 1.4, the face from 1.8 until its wobble ends
    // at 3.05, closing at 4.25 and free at 4.4.
    const float pondered = Ponder(Open(), kFrownDotGap);
    const float shown = Reveal(pondered + kFrownFaceDelay, badFaceImg, kFrownWobble);
    Close(shown + kFrownLinger);
}

void CustomerBubbleUI::PlayNoParking() {
    const float pondered = Ponder(Open(), kParkingDotGap);
    const float frowned = Reveal(pondered + kParkingFaceDelay, badFaceImg, kParkingWobble);
    // The face shrinks in the same moment as the sign pops up, so one takes over from the other.
    Resize(frowned + kParkingSignDelay, NodeOf(badFaceImg), 0, kShrinkSeconds);
    const float signed_ = Reveal(frowned + kParkingSignDelay, badParkingLotImg, kParkingWobble);
    Resize(signed_ + kParkingSignLinger, NodeOf(badParkingLotImg), 0, kShrinkSeconds);
    Close(signed_ + kParkingLinger);
}

void CustomerBubbleUI::PlayCheer(Ref<Image> picture) {
    // The end of the opening is not waited for: the picture pops up at 0.2 seconds, while the
    // background grows until 0.4.
    Open();
    const float shown = Reveal(kCheerDelay, picture, kCheerWobble);
    Resize(shown + kCheerPictureLinger, NodeOf(picture), 0, kShrinkSeconds);
    Close(shown + kCheerLinger);
}

void CustomerBubbleUI::PlayDots() {
    // Each round begins here again, so the dots that the last round left at full size go back to
    // nothing first.
    ShowDotsFolded(ellipsisImgs);
    if (bg) {
        bg->node->SetLocalScale(1);
        bg->node->SetActive(true);
    }
    for (int i = 0; i < ellipsisImgs.Count(); ++i) {
        Resize(i * kSayDotGap, NodeOf(ellipsisImgs[i]), 1, kDotGrowSeconds);
    }
    // Three dots make a round of 1 second. Even with no dots it lasts 0.2, which matters because
    // `At` runs a step of time 0 on the spot, and `PlayDots` would then call itself without end.
    const float round = std::max(0, ellipsisImgs.Count() - 1) * kSayDotGap + kDotGrowSeconds;
    At(round, [this] { PlayDots(); });
}

void CustomerBubbleUI::PlaySpeech(const std::string& text) {
    isSayText = true;
    if (sayText) sayText->SetText(text);
    Grow(0, sayNode, 0, kSpeechScale, kSpeechSeconds);
}

// Pieces of the chains.

float CustomerBubbleUI::Open() {
    Grow(0, NodeOf(bg), 0, 1, kOpenSeconds, Ease::OutBack);
    return kOpenSeconds;
}

float CustomerBubbleUI::Ponder(float at, float gap) {
    // Folded when the pondering starts and not before, so the dots stay hidden while the
    // background opens.
    At(at, [this] { ShowDotsFolded(ellipsisImgs); });
    for (int i = 0; i < ellipsisImgs.Count(); ++i) Resize(at + i * gap, NodeOf(ellipsisImgs[i]), 1, kDotGrowSeconds);
    const int last = std::min(kLastPonderingDot, ellipsisImgs.Count() - 1);
    // With no dots there is nothing to wait for, and the next piece follows directly.
    if (last < 0) return at;
    const float pondered = at + last * gap + kDotGrowSeconds;
    // Counted from 1, so the first dot stays for one gap after the pondering is done. The returned
    // time leaves the fading out, so the next piece may overlap it: in a frown the third dot
    // starts to go at 1.85, just after the face appears at 1.8.
    for (int i = 1; i <= ellipsisImgs.Count(); ++i) {
        Resize(pondered + i * kDotFadeGap, NodeOf(ellipsisImgs[i - 1]), 0, kShrinkSeconds);
    }
    return pondered;
}

float CustomerBubbleUI::Reveal(float at, Ref<Image> picture, float wobble) {
    const Ref<Node> part = NodeOf(picture);
    Grow(at, part, 0, 1, kPopSeconds);
    // The wobble waits for the pop to end, and `wobble` is its length in seconds, which the
    // returned time includes.
    At(at + kPopSeconds, [this, part, wobble] {
        Tween::PunchRotation(part, kWobble, wobble, kWobbleVibrato, kWobbleElasticity).SetOwner(this);
    });
    return at + kPopSeconds + wobble;
}

void CustomerBubbleUI::Grow(float at, Ref<Node> part, float from, float to, float seconds, Ease ease) {
    // The starting scale is set when the step runs, not when it is booked, so a part is left alone
    // until its turn.
    At(at, [this, part, from, to, seconds, ease] {
        if (!part) return;
        part->SetLocalScale(from);
        part->SetActive(true);
        Tween::Scale(part, to, seconds).SetEase(ease).SetOwner(this);
    });
}

void CustomerBubbleUI::Resize(float at, Ref<Node> part, float to, float seconds, Ease ease) {
    // Unlike `Grow`, this goes on from whatever scale the part has by then and does not activate
    // it.
    At(at, [this, part, to, seconds, ease] { Tween::Scale(part, to, seconds).SetEase(ease).SetOwner(this); });
}

void CustomerBubbleUI::Close(float at) {
    Resize(at, NodeOf(bg), 0, kShrinkSeconds, Ease::InBack);
    // The view is freed after the background has shrunk, since freeing hides the whole node at
    // once.
    At(at + kShrinkSeconds, [this] { Free(); });
}

void CustomerBubbleUI::At(float at, std::function<void()> step) {
    const int showing = showing_;
    auto guarded = [this, showing, step = std::move(step)] {
        // The number guards against a view that was freed and shown again, for which `isShow`
        // alone would be true once more.
        if (isShow && showing == showing_) step();
    };
    // Steps due at once run inside the call, so their starting scales are set before `ShowBubble`
    // returns.
    if (at <= 0) {
        guarded();
        return;
    }
    // Owned by this component, like the tweens, so that `Stop` drops the steps that are still to
    // come.
    Tween::Delay(this, at, std::move(guarded));
}

void CustomerBubbleUI::Stop() {
    Tween::KillAll(this);
}

void CustomerBubbleUI::Free() {
    node->SetActive(false);
    isShow = false;
    isSayText = false;
    following_ = false;
    // Lets go of the node, so that a free view in the pool does not hold on to whom it last
    // followed.
    person = {};
}

}  // namespace fm
