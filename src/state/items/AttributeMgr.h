#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/List.h"
#include "engine/reactive/Observable.h"
#include "foundation/Singleton.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

struct TaskConfig;

/// The numbers of the buildings that tasks watch: levels, bought flags and counts of work. Each world starts with
/// none. Before `Init` and after `OnCloseGame`, every call is logged and ignored.
class AttributeMgr : public Singleton<AttributeMgr> {
public:
    using Callback = Delegate<double, const TaskConfig&>;

    /// The building id that stands for all buildings of a kind.
    static constexpr int kWholeKind = 99;

    void Init();
    void OnCloseGame();

    static constexpr int GetCombineAttrId(BuildType buildType, int buildId, AttributeType attrType) {
        return static_cast<int>(buildType) * 10000 + buildId * 100 + static_cast<int>(attrType);
    }

    void ChangeAttributeValue(int attrId, double value);
    void ChangeAttributeValue(BuildType buildType, int buildId, AttributeType attrType, double value) {
        ChangeAttributeValue(GetCombineAttrId(buildType, buildId, attrType), value);
    }
    void AddAttributeValue(int attrId, double value);
    void AddAttributeValue(BuildType buildType, int buildId, AttributeType attrType, double value) {
        AddAttributeValue(GetCombineAttrId(buildType, buildId, attrType), value);
    }
    void ResetAttributeValue(int attrId);
    void ResetAttributeValue(BuildType buildType, int buildId, AttributeType attrType) {
        ResetAttributeValue(GetCombineAttrId(buildType, buildId, attrType));
    }

    /// For an id that has never been written, a loose one that holds 0.
    std::shared_ptr<Observable<double>> GetAttribute(int id) const;
    double GetAttributeValue(int id) const;

    /// Calls back at once and at every change. `config` is a row of the task table. One callback subscribes only once
    /// to the same attribute and target.
    void SubscribeAttr(int attrId, const TaskConfig& config, const Callback& callBack);
    void RemoveAttrSubscribe(int attrId, const TaskConfig& config, const Callback& callBack);

private:
    friend Singleton;
    AttributeMgr() = default;

    /// A callback that waits on one attribute for a task, until the value reaches its target.
    struct Watch {
        int attrId;
        double targetValue;
        Callback callBack;
        Subscription handle;
    };

    bool CheckOpen() const;
    Observable<double>& Stored(int attrId);
    int FindWatch(int attrId, const TaskConfig& config, const Callback& callBack) const;

    std::unordered_map<int, std::shared_ptr<Observable<double>>> _attrDic;
    List<Watch> _disposeDic;
    bool open_ = false;
};

}  // namespace fm
