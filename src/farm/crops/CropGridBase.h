#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "farm/crops/CropState.h"

namespace fm {

class TimerUIView;

/// One plot of a farm, a bed of plants or a pen of animals. A worker sows it, it grows through timed stages while the
/// game plays, and it is harvested on its own; `CropCtrl` hands the harvest to the waiting customers.
///
/// The farm's plots are the children of its "cropContent" node; the farm controller rebuilds them with each new farm
/// object, so nothing outside should hold a plot beyond the farm's life.
class CropGridBase : public Component {
public:
    /// The crop's icon.
    std::string flyIconName;
    /// Pens: the world positions of "feedCenterPoint" and "feedOffsetPoint", the corners of the feeding zone.
    Vec3 feedCenter{};
    Vec3 feedOffset{};
    int _gridId = 0;
    /// The plot's place in its farm's list.
    int _cropGridId = 0;
    /// Seconds since sowing; its share of `_productTime` fills the timer bubble.
    Observable<float> _growTime{0};
    /// No worker has claimed it yet.
    bool isLeisure = true;
    /// Seconds from sowing to harvest.
    float _productTime = 0;
    double _output = 0;
    CropState _curState = CropState::None;
    /// Seconds left in the present stage.
    float timer = 0;
    /// Taken at the first sowing and held until the plot goes.
    Ref<TimerUIView> _timerUIView;
    float speedMul = 1;
    /// Plant plots: the optional children "feedCenterPoint" and "feedOffsetPoint".
    Ref<Node> feedCenterTrans;
    Ref<Node> feedOffsetTrans;
    /// Power mode: a swipe harvest of this plot is playing.
    bool isPowerHarvest = false;
    Tween powerTween;

    /// Takes the plot away with its farm; the base has nothing of its own to take.
    virtual void DoDestroy() {}
    /// A worker has sown it: the bubble shows, empty.
    virtual void OnSow();
    /// The crop is taken: its bubble goes.
    virtual void DoHarvest();
    /// Takes a bubble for the plot, hidden, unless it holds one still; a bubble the pool gave to another is let go.
    virtual void InitTimerUI();
    /// The power boost of the first farm begins, a swipe crosses the plot, the boost ends. Only plant plots react.
    virtual void Power() {}
    virtual void PowerHarvest() {}
    virtual void PowerOver() {}

    /// Pushed by `Data` whenever the farm's production time or output changes. The time counts from the next stage
    /// on, and at once in the bubble and in the harvest test of a ripe plant.
    void SetProductTimeAndOuput(float productTime, double output);
    /// Gives the bubble's fill the boosted picture while the speed boost runs or a finger holds the farm's speed
    /// button, else the normal one.
    void InitFarmerAddSpeed();
    /// A press of the farm's speed button takes a second off the stage; a release lets the bubble shrink back.
    void AddSpeedClickDown();
    void AddSpeedClickUp();
    /// The bubble's fill shows the boosted picture, or the normal one again.
    void FarmerAddSpeed();
    void FarmerAddSpeedEnd();
    double output() const { return _output; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Whether the world moves on this frame.
    static bool IsPlaying();
    /// Hands the timer bubble back and forgets it.
    void ReleaseTimerUI();

private:
    void ShowProgress(float growTime);
};

}  // namespace fm
