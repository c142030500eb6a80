#pragma once

namespace fm {

class UIGuide {
public:
    static bool IsManagerGuide() { return false; }  // TODO(tutorial)
    static inline bool isGuide = false;             // TODO(tutorial)
    /// A vehicle's customers have appeared.
    static void ComePerson() {}  // TODO(tutorial)
    /// A customer has begun its check-in.
    static void ComeDoor() {}  // TODO(tutorial)
    /// A sale has been made.
    static void ComeSaledFirst() {}  // TODO(tutorial)
};

}  // namespace fm
