#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace fm {

class MyText;

/// The recommended offer's entry on the main screen: it counts the offer's time down and says when it ends.
class RecommendEnter : public Component {
public:
    static void Describe(Schema& schema);

    /// Seconds left, as last counted; below 0 once the offer has ended.
    int remainingSeconds = 0;
    Ref<MyText> label;
    /// Raised when the offer ends.
    Event<> onActivityEndEvent;

    /// The offer's end lies more than a second ahead.
    bool IsActivity() const;
    /// Forgets the offer's end, and says that it has ended.
    void onActivityEnded();
    /// The pack is bought: the entry says so a while, then goes.
    void BuySucceed();
    /// Seconds to the offer's end, which is set now if none is stored.
    static int GetRemainingSeconds();
    /// Counts the offer down from its stored end, unless it does so already: at the entry's first start, and when an
    /// offer that ended in this run is shown again.
    void StartCountDown();

protected:
    void OnStart() override;

private:
    void CountDown();

    Subscription countDown_;
};

}  // namespace fm
