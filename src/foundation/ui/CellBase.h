#pragma once

#include <string_view>

#include "engine/reactive/Delegate.h"
#include "engine/scene/Node.h"

namespace fm {

class MyButton;

/// A row of a page's list. The page makes it from a sample node with `GetCellItem` and reuses it.
class CellBase : public Component {
public:
    /// Its place in the list.
    int id = 0;

    void SetId(int index) { id = index; }

    /// Called when its page has been hidden.
    virtual void Hide() {}
    /// Called when its page is destroyed.
    virtual void UIOnDestroy() { node->Destroy(); }

protected:
    Ref<Node> Find(std::string_view childName) const { return node->Descendant(childName); }
    template <class T>
    Ref<T> Find(std::string_view childName) const {
        return node->Descendant<T>(childName);
    }

    /// Binds a handler once, however often it is called. Unlike a page's, it can turn hold-to-repeat off again.
    static void AddUIEventListener(Ref<MyButton> btn, const Action& cb, bool isAuto = false, bool isGuide = false);
};

}  // namespace fm
