#pragma once

#include "engine/scene/Component.h"

namespace fm {

class MyText;
struct Scheduler;

/// The free train of the new player's pack: a countdown to the next train, then a while in which it has come, over
/// and over for as long as the main screen runs. Each phase has one entry in the scheduler.
class UITrainBtn : public Component {
public:
    static void Describe(Schema& schema);

    /// How long the button says that the train has come.
    static constexpr int kArrivedSeconds = 30;

    Ref<MyText> leftTimeText;
    /// Seconds left in the current phase.
    int leftTime = 0;
    /// The phase's entry in the scheduler; -1 while none runs.
    int scheduleTag = -1;

    /// With `showNow` the train comes at once; else the countdown to it starts.
    void ShowTrainBtn(bool showNow);
    /// A train comes now.
    void ShowArrivedBtn();
    void RemoveSchedule();
    void HideBtn();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartCountDown();
    void CountDownTick(Scheduler& entry);
    void ArrivedTick(Scheduler& entry);
    void ShowLeftTime();
};

}  // namespace fm
