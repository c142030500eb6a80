#pragma once

#include <string>

#include "foundation/Singleton.h"

namespace fm {

class ChangeNameMgr : public Singleton<ChangeNameMgr> {
public:
    bool isFirstChange = true;  // TODO(naming)
    /// The farm's name, as the player gave it.
    std::string curFarmName() const { return ""; }  // TODO(naming)

private:
    friend Singleton;
    ChangeNameMgr() = default;
};

}  // namespace fm
