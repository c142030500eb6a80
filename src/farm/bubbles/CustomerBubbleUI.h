#pragma once

#include <functional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "farm/bubbles/BubbleType.h"

namespace fm {

class Image;
class MyText;

/// A mood or a few words over somebody's head. It ends by itself when the one it follows is gone or hidden.
///
/// Bubbles are pooled. Whoever keeps one to end it later first asks whether it still `Follows` the same node, or
/// compares `Showing` with the number it had when it was handed the bubble.
class CustomerBubbleUI : public Component {
public:
    static void Describe(Schema& schema);

    /// In use.
    bool isShow = false;
    bool isSayText = false;

    void ShowBubble(bubbleType type, Ref<Node> followed, Vec3 offset, const std::string& text);
    /// Ends any kind at once.
    void SayNo();
    /// Ends a speech text with a little pop, and does nothing to another kind.
    void ShowSayTextHidden();

    bool Follows(Ref<Node> followed) const { return isShow && following_ && person == followed; }
    /// A number that changes each time the bubble is shown.
    int Showing() const { return showing_; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void HideParts();
    void Place();
    void PlayFrown();
    void PlayNoParking();
    void PlayCheer(Ref<Image> picture);
    void PlayDots();
    void PlaySpeech(const std::string& text);

    // Pieces of the chains, each at a second counted from the showing. Those that take time give the second at which
    // they are done.
    float Open();
    /// The dots come one by one, `gap` apart, and go once the third is there.
    float Ponder(float at, float gap);
    /// A picture pops up and wobbles.
    float Reveal(float at, Ref<Image> picture, float wobble);
    void Grow(float at, Ref<Node> part, float from, float to, float seconds, Ease ease = Ease::OutQuad);
    void Resize(float at, Ref<Node> part, float to, float seconds, Ease ease = Ease::OutQuad);
    void Close(float at);
    /// Runs `step` then, unless the bubble has been ended or shown anew by then.
    void At(float at, std::function<void()> step);
    void Stop();
    void Free();

    Ref<Image> bg;
    Ref<Image> badFaceImg;
    Ref<Image> goodHandImg;
    Ref<Image> badParkingLotImg;
    Ref<Image> goodSmile;
    Ref<Node> sayNode;
    Ref<MyText> sayText;
    List<Ref<Image>> ellipsisImgs;

    Ref<Node> person;
    Vec3 add{};
    bool following_ = false;
    int showing_ = 0;
};

}  // namespace fm
