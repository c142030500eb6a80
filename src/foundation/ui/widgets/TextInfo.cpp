/*
 * Lists the text id, the font lock and the three arguments with the schema, each under its
 * member's name.
 */
#include "foundation/ui/widgets/TextInfo.h"

#include "engine/scene/Schema.h"

namespace fm {

void TextInfo::Describe(Schema& schema) {
    schema.Field("id", &TextInfo::id);
    schema.Field("isLockFont", &TextInfo::isLockFont);
    schema.Field("arg0", &TextInfo::arg0);
    schema.Field("arg1", &TextInfo::arg1);
    schema.Field("arg2", &TextInfo::arg2);
}

}  // namespace fm
