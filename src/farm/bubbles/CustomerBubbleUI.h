#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "farm/bubbles/BubbleType.h"

namespace fm {

class Image;
class MyText;

/// A mood or a few words over somebody's head. It ends by itself when the one it follows is gone or hidden.
///
/// Bubbles are pooled. Whoever keeps one to end it later first asks whether it still `Follows` the same node.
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

    bool Follows(Ref<Node> followed) const { return isShow && person == followed; }
    /// A number that changes each time the bubble is shown.
    int Showing() const { return showing_; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void HideParts();
    void PlayFrown();
    void PlayNoParking();
    void PlayCheer(Ref<Image> picture);
    void PlayDots();
    void PlaySpeech(const std::string& text);

    // Pieces of the chain. Each takes the second at which it begins, and gives the one at which the next may.
    float Open();
    float Ponder(float at, float gap);
    float Reveal(float at, Ref<Image> picture, float wobble);
    float Resize(float at, Ref<Node> part, float scale, float seconds, Ease ease = Ease::OutQuad);
    void Close(float at);

    Ref<Image> bg;
    Ref<Image> badFaceImg;
    Ref<Image> goodHandImg;
    Ref<Image> badParkingLotImg;
    Ref<Image> goodSmile;
    Ref<Node> sayNode;
    Ref<MyText> sayText;
    List<Ref<Image>> ellipsisImgs;

    Ref<Node> person;
    Vec3 add;
    Sequence chain_;
    int showing_ = 0;
};

}  // namespace fm
