#pragma once

namespace fm {

/// A hook by which a page's view data hears of every show and hide.
class UIDate {
public:
    virtual ~UIDate() = default;

    virtual void Reflesh() = 0;
    virtual void ClearDate() = 0;
};

}  // namespace fm
