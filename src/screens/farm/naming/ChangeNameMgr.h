#pragma once

#include "foundation/Singleton.h"

namespace fm {

class ChangeNameMgr : public Singleton<ChangeNameMgr> {
public:
    bool isFirstChange = true;  // TODO(naming)

private:
    friend Singleton;
    ChangeNameMgr() = default;
};

}  // namespace fm
