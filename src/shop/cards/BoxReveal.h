#pragma once

#include <optional>
#include <utility>

#include "engine/core/List.h"
#include "engine/model/Model.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

class AlphaGroup;
class Animator;
class ItemUpgrade;
class ModelView;
class MyButton;
class MyText;

/// The opening of a box, an overlay over the shop. The box drops in and bursts open; then its coins or gems fly to the
/// top bar, or its cards come out one by one, each filling its bar of experience, and at last lie side by side until
/// the close button is pressed. A tap skips to the next card, or from the last to the summary.
///
/// A card's experience is given as the card is shown, and whatever the reveal has not shown yet when it is cut short
/// (the shop closes, the world changes, the game quits) is given then, so a box always pays in full.
class BoxReveal : public Component {
public:
    static void Describe(Schema& schema);

    /// A card's level and experience, as a summary shows it.
    using CardState = std::pair<int, int>;

    // Set in the template.
    /// The box, which drops in.
    Ref<Node> box;
    /// Plays the box model's opening; it holds a child "fx_kaixiang", the burst at the box's mouth. The model's parent
    /// has the spotlight on the box as its child 1.
    Ref<Animator> xiangzi;
    /// The box model's two parts, body and lid, and their looks for each kind of box: the free box first, then the
    /// gold box.
    Ref<ModelView> render0, render1;
    List<Model> mesh0, mesh1;
    /// Shown as the box opens.
    Ref<Node> effectBox, effectBox2;
    /// The card that flies out, its face and its experience.
    Ref<AlphaGroup> card;
    Ref<ItemUpgrade> itemUpgrade;
    Ref<MyText> expText;
    /// The glows of quality 2, 3 and 4.
    Ref<Node> effectLv0, effectLv1, effectLv2;
    /// Cards left of the box, over all of them, on its plate.
    Ref<MyText> getNum;
    Ref<Node> getNumPlate;
    /// Tells that a tap goes on.
    Ref<Node> tapHint;
    /// Cheers a card that gained a level, and heads the summary.
    Ref<Node> levelUpTip;
    Ref<Node> summaryTitle;

    // Made at set-up.
    Ref<MyButton> closeBtn;
    List<Ref<Node>> goldBoxTargetList;
    List<Ref<ItemUpgrade>> preCards;
    List<Ref<MyText>> preExpLabels;

    // The reveal under way.
    List<int> cardList, expList;
    List<int> cardList2, expList2;
    /// The experience that each card of the box really added; less than offered at the highest level.
    List<int> addedList;
    int boxType = -1;
    int cardNum = 0;
    Tween cardTween;
    bool canGoFast = false;

    /// Starts a reveal. `coinOrDiamond` below 0 means the cards and their experience, 0 `num` coins, 1 `num` gems.
    /// `boxType` 0 is the free box's look, 1 the gold box's.
    void BoxShow(int boxType, List<int> cardList, List<int> expList, int coinOrDiamond, double num);
    /// A tap on the overlay.
    void BtnUIBoxBg();
    void OnCloseAwardPanel();

    void GiveCard(int cardId, int exp);
    void ShowAwardListPanel(int unused = 0);
    void FullCardList(const List<int>& cards, const List<int>& exps);

    /// Each card of a box as it stood right after it was given, from the cards' final states and the experience that
    /// each one added: a card drawn twice shows its first draw without what the second added.
    static List<CardState> StatesAfterEachCard(const List<int>& cards, const List<int>& added);
    /// Experience as one number from level 0, so that what a card gains across levels can be counted.
    static int TotalExperience(int card, int level, int experience);
    static CardState FromTotal(int card, int total);

    /// Gives every card not shown yet, and coins or gems that have not taken off.
    void GiveRemaining();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override;

    void InitCardList();
    void Opened(int coinOrDiamond, double num);
    void PopIn(const Ref<Node>& effect);
    void GiveNext();
    void StopCard();
    void ShowQuality(int quality);
    void ShowCount();
    void Settle(int card, int levelBefore, bool levelled);
    void FadeOut(float seconds, float wait);
    void GiveNextOrSummary();
    void KeepRestPoses(const Ref<Node>& parent);
    void ShowLook(int boxType);
    void RestartBox();
    /// Puts the box model back as it was made: shut, upright and without its burst.
    void ShutBox();
    Vec3 BoxPosition() const;
    void Hide();
    void HideSummary();

    /// Each part of the box model as it was made.
    struct RestPose {
        Ref<Node> node;
        Vec3 position, scale;
        Quat rotation;
        bool active = true;
    };
    List<RestPose> restPoses_;
    bool cutShort_ = false;
    bool spinning_ = false;
    /// Coins (0) or gems (1) of the box, until they fly.
    std::optional<std::pair<int, double>> pendingAward_;
};

}  // namespace fm
