#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// One rung of the daily login's ladder.
class ItemLogin : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> bg;
    Ref<MyText> lv;
    /// The mark of a day already taken.
    Ref<Node> complete;
    /// Joins the rung to the one before it in its row.
    Ref<Node> ima;
    Ref<MyText> rewardNumLv;
    Ref<Image> rewardTypeLv;
    /// The day's picture.
    Ref<Image> icon;
};

/// The daily login's popup on the main screen: a ladder of rewards, a rung a day. Today's rung is claimed by watering
/// its plant, which then grows into the next one, and pays more for a watched ad. The day counter and today's flag are
/// the game state's; a new day begins at the first start after midnight, never while playing.
class UILogin : public Component {
public:
    static void Describe(Schema& schema);

    // The claim's animation, from the press.
    static constexpr float kPourSeconds = 0.8f;
    static constexpr float kPourAngle = 50;
    static constexpr float kPourHold = 0.5f;
    static constexpr float kGrowDelay = 1;
    static constexpr float kSwayAngle = 10;
    static constexpr float kSwayHalf = 0.2f;
    static constexpr float kSwayFull = 0.4f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kGrowSeconds = 1;

    /// The reward page, and the page that explains it.
    Ref<Node> page0;
    Ref<Node> page1;
    /// The claim; drawn as a watering can.
    Ref<MyButton> btnReward;
    /// The claim, multiplied for an ad.
    Ref<MyButton> btnWatch;
    Ref<MyButton> btnInfo;
    Ref<MyButton> btnClosePage0;
    Ref<MyButton> btnClosePage1;
    /// Shown while today's reward waits.
    Ref<Node> waterNum;
    /// Shown once it is taken, while a further day follows.
    Ref<Node> waterNext;
    Ref<MyText> rewardNum;
    Ref<Image> rewardType;
    /// The picture of the present rung, which grows.
    Ref<Image> rewardNext;
    Ref<MyText> daysLv;
    /// The sparkle over the plant.
    Ref<Node> effectTree;
    /// The pouring water, faded on its own.
    Ref<Node> water;
    /// The ladder's rows, made from `itemLogin`.
    Ref<Node> grid;
    Ref<Node> itemLogin;
    List<Ref<ItemLogin>> items;

    /// The claim's animation runs; the buttons wait for it.
    bool isMoving = false;
    /// What the claim is multiplied by.
    int watched = 1;
    Sequence rewardTween;

    /// Brings the popup up to date; the main screen calls it once the popup is opening.
    void Open();
    /// Makes the ladder once, and fills it.
    void UpdateItems();

    /// Claims today's reward, times what a watched ad added: the plant grows, the reward flies, and the page closes.
    void BtnReward();
    /// Asks for the ad that multiplies today's reward.
    void BtnWatch();
    /// The ad's answer: a watched ad claims the reward multiplied.
    void WatchSuccess(bool success);
    /// Opens the page that explains the ladder, and closes it again.
    void BtnInfo();
    void BtnClosePage1();
    /// Closes the daily login.
    void BtnClosePage0();

    /// The row of the day on show: the next to claim, or the last once all are taken.
    static int ShownRow();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetClaimButtons(bool shown, bool enabled);
    void PlayClaim(int days);
    void Pay();
    void CloseSelf();
};

/// The second day's double reward: claimable from the second day of play on, with the time to midnight until then.
/// Nothing opens it and it grants nothing.
class UILoginDouble : public Component {
public:
    static void Describe(Schema& schema);

    Ref<MyButton> btnGet;
    Ref<MyText> timeText;

    /// Only a show of gems flying; the page closes.
    void BtnGet();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool canGet = false;
};

}  // namespace fm
