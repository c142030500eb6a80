/*
 * Shows and hides the page by switching its own node.
 */
#include "screens/main/tasks/TaskPanelLogic.h"

#include "engine/scene/Node.h"

namespace fm {

void TaskPanelLogic::OPEN() {
    node->SetActive(true);
}

void TaskPanelLogic::CLOSE() {
    node->SetActive(false);
}

}  // namespace fm
