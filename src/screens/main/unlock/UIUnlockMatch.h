#pragma once

#include <functional>
#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace fm {

class Image;
class MyButton;
class MyText;
class Sprite;

/// The main screen's popup for something newly won: a race level, a manager who joins, a decoration that has been
/// built, a prize of the lucky wheel. Each opener fills it and opens it with a sound; the picture rises into place
/// over turning rays and its stars pop in one after another. Closing it runs the opener's action, once.
///
/// A manager who already works on a farm can be visited from it: the jump moves the camera to that farm and opens
/// the farm window.
class UIUnlockMatch : public Component {
public:
    static void Describe(Schema& schema);

    // Backgrounds of the openers, black at two strengths.
    static constexpr Color kLightDim{0, 0, 0, 109 / 255.0f};
    static constexpr Color kDarkDim{0, 0, 0, 178 / 255.0f};
    /// The main picture's size against its own, by opener.
    static constexpr float kLevelScale = 1;
    static constexpr float kPictureScale = 2;
    /// A manager's level as shown: three levels a star.
    static constexpr int kLevelsPerStar = 3;
    /// The time of the picture's rise, and from its start to each star.
    static constexpr float kRiseSeconds = 0.45f;
    static constexpr float kStarEvery = 0.12f;

    /// The dimming background; each opener sets its colour.
    Ref<Image> bg;
    Ref<MyText> tittle;
    /// The main picture, and a manager's quality frame behind it.
    Ref<Image> matchLevel;
    Ref<Image> matchLevelQuality;
    Ref<MyText> lv;
    Ref<MyText> personName;
    Ref<Node> desBg;
    Ref<MyText> des;
    /// How much of a wheel prize was won.
    Ref<MyText> number;
    Ref<MyButton> jumpBtn;
    Ref<MyButton> closeBtn;
    Ref<MyButton> topCloseBtn;
    /// The lower close button's words, and the row that holds it with the jump button.
    Ref<MyText> closeLabel;
    Ref<Node> btnRow;
    /// What the picture rises in, the rays behind it, and the stars under it, first to last.
    Ref<Node> stage;
    Ref<Node> rays;
    List<Ref<Node>> stars;

    /// Runs when the popup closes; it stays set until the next opener replaces it.
    std::function<void()> action;
    /// The farm that the presented manager works on, or -1.
    int managerWorkFarmID = -1;
    /// The manager tutorial opened the popup.
    bool isGuide = false;

    /// Race level `level` (0 to 2) has been unlocked.
    void Open(int level, const std::function<void()>& onClose);
    /// Presents a manager who has just joined, at `lvPower0` stars; a farm of 0 or more offers a jump to it.
    void OpenManager(int managerId, const std::function<void()>& onClose, int lvPower0, int workFarmId, bool guide);
    /// Shows decoration row `commonIndex`, which has just been built.
    void OpenUnlockCommon(int commonIndex, const std::function<void()>& onClose);
    /// Shows the prize of wheel slot `index`, with how much of it was won.
    void OpenBox(int index, const std::string& amount, const std::function<void()>& onClose);

    void BtnClose();
    /// To the manager's farm, when there is one, and closed in every case.
    void OnClickJump();
    /// Moves the manager tutorial on when it waits for this popup.
    void CheckGuide();
    /// Where the manager tutorial points.
    Ref<Node> GetBtnTransform() const;

protected:
    void OnDisable() override;

private:
    /// Shows the main picture at its own size times `scale`, or hides it when there is none.
    void ShowPicture(const Sprite* sprite, float scale);
    /// Which of the three buttons show; the lower close button stands where the jump button would.
    void ShowButtons(bool jump, bool bottomClose, bool topClose);
    /// Hides what only some openers show, before one fills the popup.
    void Reset();
    /// Keeps the action, opens the popup, plays the sound and the entrance, with `starCount` stars.
    void Show(const std::function<void()>& onClose, int starCount);
    void PlayEntrance(int starCount);

    Sequence entrance_;
};

}  // namespace fm
