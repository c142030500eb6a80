/*
 * Extends one stored end time for each watched ad, and gives gems when a round of watches is
 * complete. The record is read once at world load; from then on the copy in memory is changed and
 * written back, and without a record the methods do nothing or return 0.
 */
#include "shop/double/DoubleUIMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "shop/double/DoubleUIConst.h"
#include "shop/double/DoubleUIData.h"
#include "shop/double/DoubleUIEvent.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {

DoubleUIMgr::DoubleUIMgr() : _data(std::make_unique<DoubleUIData>()) {}

DoubleUIMgr::~DoubleUIMgr() = default;

void DoubleUIMgr::InitDoubleSaveData() {
    if (SaveFile::Exists(SaveKey::doubleActivitySaveData)) {
        _saveData = SaveFile::Load<DoubleSaveData>(SaveKey::doubleActivitySaveData);
        if (_saveData) _isDouble = Time::Now() < _saveData->endDateTime;
        return;
    }
    _saveData = DoubleSaveData{};
    SaveData();
}

void DoubleUIMgr::SaveData() {
    if (_saveData) SaveFile::Save(SaveKey::doubleActivitySaveData, *_saveData);
}

std::int64_t DoubleUIMgr::GetRemainTime() const {
    if (!_saveData) return 0;
    // Truncation goes toward zero, so 0.9 seconds left reads as 0, and so does half a second past
    // the end.
    return static_cast<std::int64_t>(std::trunc(_saveData->endDateTime.SecondsSince(Time::Now())));
}

void DoubleUIMgr::AddWatch() {
    if (!_saveData) return;
    DoubleSaveData& record = *_saveData;
    const DateTime now = Time::Now();
    // Time still running is extended and lapsed time is not counted. With 5.5 hours left, an hour
    // more makes 6.5, which the cap cuts to 6.
    const DateTime from = std::max(now, record.endDateTime);
    record.endDateTime = from.AddSeconds(DoubleUIConst::secondsPerWatch);
    const DateTime most = now.AddSeconds(DoubleUIConst::mostSeconds);
    record.endDateTime = std::min(record.endDateTime, most);
    ++record.adWatchTotalTimes;
    ++record.curAdWatchTimes;
    if (record.curAdWatchTimes >= DoubleUIConst::watchesForAward) {
        record.curAdWatchTimes = 0;
        PlayerMgr::Instance().AddItem(Item::Gem, DoubleUIConst::awardGems, ItemGetType::Award);
    }
    _isDouble = true;
    _data->remainSeconds = GetRemainTime();
    _data->watches = record.curAdWatchTimes;
    // Listeners are told last, so they find the page data filled in and the record saved.
    SaveData();
    DoubleUIEvent::onDoubleSaveDataUpdate.Raise();
}

void DoubleUIMgr::OnCloseGame() {
    disposable.Cancel();
    SaveData();
}

}  // namespace fm
