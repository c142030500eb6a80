/*
 * Keeps a number for each attribute id as a shared observable, and a list of the task callbacks
 * that follow them. Writers create an entry on first use, while plain reads leave the map
 * unchanged. Subscribing ties a callback to an attribute and records the handle, so that one
 * watch, or all of them at closing, can be cancelled.
 */
#include "state/items/AttributeMgr.h"

#include "engine/core/Log.h"
#include "state/config/records/TaskConfigs.h"

namespace fm {

void AttributeMgr::Init() {
    _attrDic.clear();
    _disposeDic.clear();
    open_ = true;
}

void AttributeMgr::OnCloseGame() {
    for (const Watch& watch : _disposeDic) watch.handle.Cancel();
    _disposeDic.clear();
    _attrDic.clear();
    open_ = false;
}

bool AttributeMgr::CheckOpen() const {
    if (!open_) Log::Error("属性字典为空！");
    return open_;
}

Observable<double>& AttributeMgr::Stored(int attrId) {
    auto& stored = _attrDic[attrId];
    // Indexing the map inserts a null pointer for a new id, so it is filled here before it is
    // dereferenced.
    if (!stored) stored = std::make_shared<Observable<double>>(0.0);
    return *stored;
}

void AttributeMgr::ChangeAttributeValue(int attrId, double value) {
    if (!CheckOpen()) return;
    Stored(attrId).Set(value);
}

void AttributeMgr::AddAttributeValue(int attrId, double value) {
    if (!CheckOpen()) return;
    Observable<double>& attribute = Stored(attrId);
    attribute.Set(attribute.Value() + value);
}

void AttributeMgr::ResetAttributeValue(int attrId) {
    if (!CheckOpen()) return;
    // An id without an entry already reads as 0, so none is made for it.
    if (const auto found = _attrDic.find(attrId); found != _attrDic.end()) found->second->Set(0);
}

std::shared_ptr<Observable<double>> AttributeMgr::GetAttribute(int id) const {
    if (!CheckOpen()) return nullptr;
    const auto found = _attrDic.find(id);
    return found != _attrDic.end() ? found->second : std::make_shared<Observable<double>>(0.0);
}

double AttributeMgr::GetAttributeValue(int id) const {
    if (!CheckOpen()) return 0;
    const auto found = _attrDic.find(id);
    return found != _attrDic.end() ? found->second->Value() : 0;
}

int AttributeMgr::FindWatch(int attrId, const TaskConfig& config, const Callback& callBack) const {
    for (int i = 0; i < _disposeDic.Count(); ++i) {
        const Watch& watch = _disposeDic[i];
        // Watches match by the target's value, not by the row: two rows with the same target,
        // attribute and callback count as one.
        if (watch.attrId == attrId && watch.targetValue == config.targetValue && watch.callBack == callBack) return i;
    }
    return -1;
}

void AttributeMgr::SubscribeAttr(int attrId, const TaskConfig& config, const Callback& callBack) {
    const std::shared_ptr<Observable<double>> attribute = GetAttribute(attrId);
    if (!attribute) return;
    // A loose attribute is kept from now on, so that later writes reach the subscriber.
    _attrDic.try_emplace(attrId, attribute);
    if (FindWatch(attrId, config, callBack) >= 0) {
        Log::Error("该dispose已存在！");
        return;
    }
    // Added before the first call, which may remove it again.
    _disposeDic.push_back({attrId, config.targetValue, callBack, {}});
    // The lambda holds its own copy of the row, so it does not depend on the caller's reference.
    Subscription handle =
        attribute->Subscribe(callBack.GetOwner(), [callBack, config](double value) { callBack(value, config); });
    // The index is looked up afresh, since the first call may have changed the list. If it removed
    // an earlier watch, this one moved from 2 to 1.
    const int index = FindWatch(attrId, config, callBack);
    if (index >= 0) {
        _disposeDic[index].handle = handle;
    } else {
        // The callback has already removed its watch, so no list would hold this handle and
        // nothing could cancel it later.
        handle.Cancel();
    }
}

void AttributeMgr::RemoveAttrSubscribe(int attrId, const TaskConfig& config, const Callback& callBack) {
    if (!open_) {
        Log::Error("Dispose字典为空！");
        return;
    }
    const int index = FindWatch(attrId, config, callBack);
    if (index < 0) return;
    _disposeDic[index].handle.Cancel();
    _disposeDic.RemoveAt(index);
}

}  // namespace fm
