#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

class Animation_RotateZ;
class MyText;
class Slider;

/// The double-income page of the main screen. Each watched ad adds time to the screen's double income and pays a coin
/// bonus; the first watch ever is free and pays more. Watches also fill a row of slots that opens a chest, once in
/// each cooldown. All of its state is in the preferences.
class UIDouble : public Component {
public:
    static void Describe(Schema& schema);

    /// The income multiplier that the page shows.
    static inline float mul = 2;

    static constexpr const char* kFirstKey = "Game_FirstDoubleNumber";
    static constexpr const char* kWatchKey = "Game_CurrentWatch";
    static constexpr const char* kInitTimeKey = "Game_WatchDoubleInitTime";
    static constexpr const char* kCanGetKey = "Game_WatchDoubleCanGet";
    /// The kind of box that the chest gives, and whose cards it shows while it is shut.
    static constexpr int kChestBox = 1;

    /// The slots' marks, one for each watch that the chest needs; the parent of each is its frame.
    List<Ref<Node>> fill;
    Ref<MyText> time;
    Ref<Slider> timeSlider;
    /// The watch button, which also carries the spinner shown while no ad is ready.
    Ref<Node> btnWatch;
    /// The chest's cooldown.
    Ref<MyText> comeBack;
    /// The coins that one watch's time earns.
    Ref<MyText> getCoin;
    /// Shown while the chest's slots may be filled.
    Ref<Node> tip;
    Ref<MyText> firstFree;
    Ref<MyText> addMul;
    /// The chest's wiggle, on while it can be claimed.
    Ref<Animation_RotateZ> boxTween;
    /// The coin bonus of each watch.
    Ref<MyText> _addRewardTxt;
    Ref<MyText> doubleTimeSingle;
    Ref<MyText> doubleTimeMax;

    bool sliderTween = false;
    Tween tween;
    /// Set by the main screen's one-time hint, so that the page points at its watch button.
    int guideTemp = 0;
    int watchNum = 0;
    DateTime lastTime;
    /// The chest's slots may be filled: its cooldown is over.
    bool canGet = false;
    int currentWatch = 0;

    /// Refreshes the whole page; the main screen's double button calls it as it opens the page.
    void Open();
    void BtnWatch();
    /// Claims the chest once its slots are full; before that, shows what it may hold.
    void BtnGet();
    void BtnClose();
    void WatchAdCallBack(bool success);
    void UpdateAddReward();

protected:
    void OnUpdate() override;

private:
    int Slots() const { return fill.Count(); }
    void ShowSlots();
    void SetChestWiggle(bool on);
};

}  // namespace fm
