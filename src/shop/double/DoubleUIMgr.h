#pragma once

#include "foundation/Singleton.h"

namespace fm {

class DoubleUIMgr : public Singleton<DoubleUIMgr> {
public:
    void SaveData() {}  // TODO(double)

private:
    friend Singleton;
    DoubleUIMgr() = default;
};

}  // namespace fm
