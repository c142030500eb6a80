#include "screens/main/screen/UIMainMenuPanel.h"

#include "engine/scene/Schema.h"
#include "screens/farm/upgrade/UIFarmUp.h"

namespace fm {

void UIMainMenuPanel::Describe(Schema& schema) {
    schema.Field("rootBubble", &UIMainMenuPanel::rootBubble);
    schema.OptionalField("uiFarmUp", &UIMainMenuPanel::uiFarmUp);
}

}  // namespace fm
