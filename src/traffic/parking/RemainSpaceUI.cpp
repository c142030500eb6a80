/*
 * Writes the free-place count onto the sign's text, which starts out blank; without a bound text,
 * both steps do nothing.
 */
#include "traffic/parking/RemainSpaceUI.h"

#include "engine/core/Strings.h"
#include "foundation/ui/widgets/MyText.h"

namespace fm {

void RemainSpaceUI::Describe(Schema& schema) {
    schema.OptionalField("remainSpaceTxt", &RemainSpaceUI::remainSpaceTxt);
}

void RemainSpaceUI::OnCreate() {
    if (remainSpaceTxt) remainSpaceTxt->SetContent("");
}

void RemainSpaceUI::RefreshRemainSpaceTxt(int remainCount) {
    if (remainSpaceTxt) remainSpaceTxt->SetContent(ToText(remainCount));
}

}  // namespace fm
