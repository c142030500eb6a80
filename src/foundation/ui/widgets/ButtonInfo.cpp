/*
 * Only registers the values with the schema; `MyButton` reads them when it plays sounds and
 * changes faces.
 */
#include "foundation/ui/widgets/ButtonInfo.h"

#include "engine/scene/Schema.h"

namespace fm {

void ButtonInfo::Describe(Schema& schema) {
    schema.Field("audioName", &ButtonInfo::audioName);
    schema.Field("volume", &ButtonInfo::volume);
    schema.Field("selectImg", &ButtonInfo::selectImg);
    schema.Field("unSelectImg", &ButtonInfo::unSelectImg);
}

}  // namespace fm
