#pragma once

#include "engine/scene/Component.h"

namespace fm {

class MyButton;
class MyText;
struct Scheduler;

/// The main screen's button of the new player's pack, with the offer's countdown. The countdown runs only while the
/// game does, and is stored each second.
class UINewPlayerBtn : public Component {
public:
    static void Describe(Schema& schema);

    /// The offer's full length, in seconds.
    static const int NewPlayerMaxTime;
    /// Whether the button may be shown.
    static inline bool IsShow = true;

    Ref<MyButton> btn;
    Ref<MyText> timeText;
    /// Seconds left.
    int newPlayerActivityDuration = 0;
    /// The countdown's entry in the scheduler; -1 while none runs.
    int scheduleTag = -1;

    void ShowBtn();
    void HideBtn();
    void StartNewPlayerTimer(int seconds);
    /// Where the tutorial points for the offer.
    Ref<Node> GetGuideTrans();
    void OnClickBtn();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Tick(Scheduler& entry);
    void ShowTime();
    void RemoveSchedule();
};

}  // namespace fm
