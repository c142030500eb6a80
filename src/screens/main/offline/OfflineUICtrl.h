#pragma once

#include "engine/core/Object.h"

namespace fm {

/// The earnings page of one world.
class OfflineUICtrl : public Object {
public:
    OfflineUICtrl();
    ~OfflineUICtrl() override;

    /// Offers the earnings of the absence, at most once between two saves.
    void FristShowOfflinePanel();
    /// Stops listening and renews the stamp.
    void OnCloseGame();
};

}  // namespace fm
