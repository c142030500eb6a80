/*
 * Finds a farm object's anchor nodes on first use, shows or hides its boost effect, and runs its
 * sprinkler as a two-state timer. The grid record must be set before OnStart, which copies the
 * farm record out of it and starts the sprinkler's cycle. From then on OnUpdate counts the timer
 * down and flips the sprinkler at each end, unless the lookup has found no sprinkler.
 */
#include "farm/farms/FarmGrid.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/names/EffectName.h"
#include "foundation/names/NodeName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"

namespace fm {

Ref<Node> FarmGrid::farmerSpawnPoint() {
    if (!_farmerSpawnPoint) _farmerSpawnPoint = node->Child(NodeName::farmerSpawnPoint);
    return _farmerSpawnPoint;
}

Ref<Node> FarmGrid::cameraFocusPoint() {
    if (!_cameraFocusPoint) _cameraFocusPoint = node->Child(NodeName::cameraFocusPoint);
    return _cameraFocusPoint;
}

Ref<Node> FarmGrid::penquanTrans() {
    // The flag remembers a failed search too, so a farm without a sprinkler is searched once.
    // Clearing hasPenquan then keeps OnUpdate from doing any work for it.
    if (!_penquanFound) {
        _penquanFound = true;
        _penquanTrans = node->Child(NodeName::penquan);
        if (!_penquanTrans) hasPenquan = false;
    }
    return _penquanTrans;
}

const List<Ref<Node>>& FarmGrid::watierLst() {
    if (!_waitersFound) {
        _waitersFound = true;
        if (const auto places = node->Child(NodeName::waiterSpawnPoint)) _waiterLst = places->Children();
    }
    return _waiterLst;
}

void FarmGrid::ShowVipTradeEffect(bool isShow) {
    if (!fx_goumai_jiasu) {
        // The effect is only seen: a farm without its trade point goes without.
        const auto enterPoint = node->Child(NodeName::farmGridEnterPoint);
        if (!enterPoint) return;
        fx_goumai_jiasu = GOUtil::CreateGO(PathUtil::GetEffectPrefabPath(EffectName::fx_goumai_jiasu), false);
        if (!fx_goumai_jiasu) return;
        fx_goumai_jiasu->SetParent(enterPoint, false);
        fx_goumai_jiasu->SetLocalPosition({});
        fx_goumai_jiasu->SetLocalEuler({});
    }
    fx_goumai_jiasu->SetActive(isShow);
}

void FarmGrid::DoDestroy() {
    _farmerSpawnPoint = nullptr;
    _cameraFocusPoint = nullptr;
    _penquanTrans = nullptr;
    _waiterLst.clear();
    _gridInfo = nullptr;
    _farmInfo = nullptr;
    // Last, because this component sits on the node and goes with it.
    node->DestroyNow();
}

void FarmGrid::OnStart() {
    if (_gridInfo && _gridInfo->farmInfo) _farmInfo = _gridInfo->farmInfo;
    penquanIdleTime = kPenquanIdleTime;
    penquanWorkTime = kPenquanWorkTime;
    timer = kPenquanWorkTime;
    // Set before the lookup below, which clears it again when the template has no sprinkler.
    hasPenquan = true;
    isIdle = false;
    _penquanFound = false;
    if (const auto sprinkler = penquanTrans()) sprinkler->SetActive(true);
}

void FarmGrid::OnUpdate() {
    if (!hasPenquan || timer <= 0) return;
    timer -= Time::Delta();
    // At exactly 0 too, or the cycle would stop there for good.
    if (timer > 0) return;
    // isIdle still names the phase that is ending. After the first 5 seconds it is false, so the
    // timer takes 30, the sprinkler goes off and isIdle turns true; 30 seconds later all three
    // swap back.
    timer = isIdle ? penquanWorkTime : penquanIdleTime;
    if (const auto sprinkler = penquanTrans()) sprinkler->SetActive(isIdle);
    isIdle = !isIdle;
}

}  // namespace fm
