#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace fm {

struct FarmGridInfo;
struct FarmInfo;

/// A farm standing in the scene: the anchors of its template, its sprinkler and the effect of the trade boost. The
/// farm controller puts it on every farm object it builds, and hands it the grid record.
///
/// The anchors are the object's children "farmerSpawnPoint", "cameraFocusPoint", "waiterSpawnPoint" (one child per
/// receptionist's place), "penquan" (the sprinkler, optional) and "FarmGridEnterPoint". Each is looked up once.
class FarmGrid : public Component {
public:
    static void Describe(Schema& /*schema*/) {}

    static constexpr float kPenquanWorkTime = 5;
    static constexpr float kPenquanIdleTime = 30;

    /// Where the farm's workers appear. Null if the template has none.
    Ref<Node> farmerSpawnPoint();
    /// Where the camera looks to show the farm.
    Ref<Node> cameraFocusPoint();
    /// Null when the farm has no sprinkler.
    Ref<Node> penquanTrans();
    /// The receptionists' places, in order.
    const List<Ref<Node>>& watierLst();

    /// Switches the trade boost's effect over the counter on or off, making it the first time.
    void ShowVipTradeEffect(bool isShow);
    /// Forgets what it found and destroys the farm object at once, with everything under it.
    void DoDestroy();
    /// The farm model tells it when the world closes; it has nothing to keep.
    void OnCloseGame() {}

    Ptr<FarmGridInfo> gridInfo() const { return _gridInfo; }
    void SetGridInfo(Ptr<FarmGridInfo> info) { _gridInfo = info; }
    Ref<FarmInfo> farmInfo() const { return _farmInfo; }

    // The sprinkler's cycle: on first, then off and on again.
    float timer = 0;
    float penquanWorkTime = kPenquanWorkTime;
    float penquanIdleTime = kPenquanIdleTime;
    bool hasPenquan = false;
    bool isIdle = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Node> _farmerSpawnPoint;
    Ref<Node> _cameraFocusPoint;
    List<Ref<Node>> _waiterLst;
    bool _waitersFound = false;
    Ref<Node> _penquanTrans;
    bool _penquanFound = false;
    /// The grid records live as long as the world; the controller sets it before the component starts.
    Ptr<FarmGridInfo> _gridInfo;
    Ref<FarmInfo> _farmInfo;
    Ref<Node> fx_goumai_jiasu;
};

}  // namespace fm
