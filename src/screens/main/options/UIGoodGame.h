#pragma once

#include "engine/core/List.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;

/// The popup that asks for a rating. Its stars light up one after another and then glimmer every few seconds until
/// one is pressed. The top rating leads to the store page, any other to the community page.
class UIGoodGame : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr const char* kFiveStarKey = "Game_FiveStar";
    // The pace of the stars.
    static constexpr float kRevealStart = 0.1f;
    static constexpr float kRevealEvery = 0.2f;
    static constexpr float kGlimmerStart = 5.5f;
    static constexpr float kGlimmerEvery = 3;
    /// From a press until the rating counts, and from then until the page opens.
    static constexpr float kPressDelay = 0.1f;
    static constexpr float kTopRatingWait = 2;
    static constexpr float kOtherRatingWait = 1;

    /// The stars, lowest rating first; the last is the top rating.
    List<Ref<Image>> stars;
    /// The chosen star, or -1.
    int index = -1;
    /// The star being revealed, or -1 at rest.
    int startIndex = -1;

    /// After the main screen has opened it.
    void Open();
    void Close();
    /// A star was pressed: 0 is the lowest rating.
    void BtnStar(int star);
    /// Reveals the next star.
    void ShowStart();
    /// Lets every star glimmer once.
    void ShowStarRepeat();

private:
    void StartReveal();
    void StopRepeats();
    void Rate(int star);
    void Finish(bool topRating);
    bool IsTop(int star) const { return star == stars.Count() - 1; }

    Subscription reveal_;
    Subscription glimmer_;
    /// A rating that is on its way; later presses wait for it.
    bool rated_ = false;
};

}  // namespace fm
