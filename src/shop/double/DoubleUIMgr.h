#pragma once

#include "foundation/Singleton.h"

namespace fm {

class DoubleUIMgr : public Singleton<DoubleUIMgr> {
public:
    void SaveData() {}  // TODO(double)
    /// Seconds of double income left; negative once it has run out.
    long long GetRemainTime() const { return -1; }  // TODO(double)

private:
    friend Singleton;
    DoubleUIMgr() = default;
};

}  // namespace fm
