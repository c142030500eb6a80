#pragma once

namespace fm {

/// A page that lies in a scene rather than among the pages: prepared once, then shown, hidden and stored on request.
class IQuillmoorUI {
public:
    /// Binds its buttons, reads its state and starts its countdown.
    virtual void INIT() = 0;
    virtual void OPEN() = 0;
    virtual void CLOSE() = 0;
    /// Stores what the page keeps.
    virtual void ARCHIVE() = 0;

protected:
    ~IQuillmoorUI() = default;
};

}  // namespace fm
