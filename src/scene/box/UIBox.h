#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace fm {

class Image;
class MyButton;
class MyText;
class Simple;
class Slider;

/// The lucky wheel, a popup of the main screen, in two modes. Opened from the gold treasure box it shows the box's
/// life, and one spin is given for an ad while the box lives. Opened from its own button it gives a few spins a day,
/// each for an ad. The very first spin ever is free and always lands on the power boost.
class UIBox : public Component {
public:
    static constexpr const char* kFirstFreeKey = "Game_FirstGoldBox";
    static constexpr const char* kLastSpinKey = "Game_LastTurnTableTick";
    static constexpr const char* kSpinsLeftKey = "Game_TodayLeftTurnTableTimes";
    /// The slot of the power boost, where the free first spin lands.
    static constexpr int kPowerSlot = 2;

    static void Describe(Schema& schema);

    Ref<MyButton> btnWatch;
    Ref<MyButton> btnClose;
    /// The gold box's life, in box mode.
    Ref<Slider> progress;
    Ref<MyText> time;
    /// The spin button's label.
    Ref<MyText> useKey;
    /// Today's spins left, in the wheel's own mode.
    Ref<MyText> leftTime;
    bool firstFree = false;
    /// Turns; slot k stands under the pointer when it is turned by -60k degrees.
    Ref<Node> turn;
    List<Ref<MyText>> rewards;
    List<Ref<Image>> rewardIcon;
    bool turnning = false;
    /// The bulbs around the wheel.
    Ref<Simple> points;
    /// The way to the no-ads offer, or the badge of having it.
    Ref<Node> btnOpenUIAds;
    Ref<Node> alreadyBuy;
    /// Opened from the gold box rather than from the wheel's button.
    bool fromBox = true;
    static inline int maxWatchTimes = 0;
    int todayLeftWatchTimes = 0;

    /// Fills the page for its mode; the main screen has shown it already.
    void Open(bool fromBox);
    /// Today's spins left: all of them on a day other than that of the last spin.
    int InitLeftTime();
    void BtnWatch();
    /// The spin, once its ad has been watched to the end.
    void WatchAdCallBack(bool success);
    /// Nothing while the wheel turns.
    void BtnClose();
    void BtnOpenUIAds();

    /// The slot a spin lands on: by the slots' weights, or the power boost for the free first spin.
    static int DrawSlot(bool free);
    /// The cards of a card prize with their experience, drawn from the cards that can still be had.
    static void DrawCards(int count, List<int>& cards, List<int>& experiences);
    /// Pays the prize of a slot, once the popup that shows it has closed.
    static void GrantPrize(int slot);

private:
    void OnStart() override;
    void OnUpdate() override;
    void FillSlots();
    void ShowMode();
    void OnWheelStopped(int slot);
    void ShowPrize(int slot);
    static void GrantCards(int slot);
    static void GrantPower();
    Sequence spin;
};

}  // namespace fm
