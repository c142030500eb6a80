#include "screens/main/screen/UIMainMenuPanel.h"

#include "engine/scene/Schema.h"

namespace fm {

void UIMainMenuPanel::Describe(Schema& schema) {
    schema.Field("rootBubble", &UIMainMenuPanel::rootBubble);
}

}  // namespace fm
