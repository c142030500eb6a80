#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace fm {

/// The double-income activity of one world: it loads the record and answers the activity's requests.
class DoubleUICtrl : public Object {
public:
    DoubleUICtrl();
    /// Stops listening and saves.
    void OnCloseGame();

    void ShowDoublePanel();
    void OnWatchAd();
    void OnGetAward(Vec3 flyTo);

private:
    void WatchAdCallBack(bool success);
};

}  // namespace fm
