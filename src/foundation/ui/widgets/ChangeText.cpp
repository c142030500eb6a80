/*
 * Draws a random id from the list at each interval and moves it to a second list, which refills
 * the first when that runs out.
 */
#include "foundation/ui/widgets/ChangeText.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/text/Text.h"
#include "foundation/text/ILocal.h"

namespace fm {

void ChangeText::Describe(Schema& schema) {
    schema.Field("languageList", &ChangeText::languageList);
    schema.Field("changeTime", &ChangeText::changeTime);
}

void ChangeText::OnUpdate() {
    count += Time::Delta();
    if (count <= changeTime) return;
    count = 0;
    ShowNext();
}

void ChangeText::ShowNext() {
    // The last text shown is among those put back, so it can come up again at once.
    if (languageList.empty()) languageList.swap(removeList);
    // Both lists are empty, so there is nothing to draw from.
    if (languageList.empty()) return;
    const int pick = Random::Decoration().Range(0, languageList.Count());
    node->Get<Text>()->SetContent(ILocal::GetById(languageList[pick]));
    removeList.push_back(languageList[pick]);
    languageList.RemoveAt(pick);
}

}  // namespace fm
