/*
 * Hands its node's rectangle and world matrix to the draw list for clipping.
 */
#include "engine/ui/Clip.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void Clip::PrepareDraw(DrawList& list) {
    list.ClipTo(node->WorldMatrix(), node->Get<RectTransform>()->LocalRect());
}

}  // namespace fm
