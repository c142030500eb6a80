#pragma once

#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fm {

class MyText;
class Node;

/// Shows or hides a part of a page. A part that the template lacks is passed over, so that the rest still shows.
void SetShown(const Ref<Node>& part, bool shown);

/// The same for a widget, by its node.
template <class T>
void SetShown(const Ref<T>& widget, bool shown) {
    if (widget) SetShown(widget->node, shown);
}

/// Plays an effect again from its start: it runs each time its node is shown.
void Replay(const Ref<Node>& effect);

/// Moves an effect to a point of its parent, keeping its own depth, and plays it again there.
void ReplayAt(const Ref<Node>& effect, Vec3 at);

/// Colours a tab's title as the chosen tab's or as another's.
void PaintTab(const Ref<MyText>& title, bool chosen);

/// One tab of a row: the mark that stands on it while it is chosen, and its title, which may be left out.
struct TabParts {
    Ref<Node> mark;
    Ref<MyText> title;
    bool chosen = false;
};

/// Shows the marks of the chosen tabs alone, and colours every title to match.
void ShowTabs(std::initializer_list<TabParts> tabs);

}  // namespace fm
