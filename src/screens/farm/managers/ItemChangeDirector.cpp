/*
 * Registers the manager card's members with the schema, each under its own name. The links to
 * pictures, texts and nodes go in as optional, the two numbers as plain fields.
 */
#include "screens/farm/managers/ItemChangeDirector.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"

namespace fm {

void ItemChangeDirector::Describe(Schema& schema) {
    schema.OptionalField("icon", &ItemChangeDirector::icon);
    schema.OptionalField("iconQuality", &ItemChangeDirector::iconQuality);
    schema.OptionalField("powerFarm", &ItemChangeDirector::powerFarm);
    schema.OptionalField("grid", &ItemChangeDirector::grid);
    schema.OptionalField("btnChange", &ItemChangeDirector::btnChange);
    schema.OptionalField("personName", &ItemChangeDirector::personName);
    schema.OptionalField("level", &ItemChangeDirector::level);
    schema.OptionalField("des", &ItemChangeDirector::des);
    // Both numbers start at -1, so a card that nobody has filled names no manager.
    schema.Field("personIndex", &ItemChangeDirector::personIndex);
    schema.Field("personId", &ItemChangeDirector::personId);
}

}  // namespace fm
