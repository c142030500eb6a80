/*
 * On each enable, picks a font by the current language and then looks up the text for the id.
 */
#include "foundation/ui/widgets/ILocalText.h"

#include "engine/scene/Schema.h"
#include "engine/text/Text.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/ILocal.h"
#include "state/GameManager.h"

namespace fm {

void ILocalText::Describe(Schema& schema) {
    schema.Field("languageId", &ILocalText::languageId);
}

void ILocalText::OnEnable() {
    const Ref<Text> text = node->Get<Text>();
    if (!text) return;
    switch (GameManager::currentLanguage.Value()) {
        case Language::Chinese:
        case Language::ChineseTraditional:
        case Language::English:
        case Language::Japanese: text->font = Font::Find(GamePath::defaultFont); break;
        // Other languages keep the font that the text already has.
        default: break;
    }
    // Without an id the content is left alone, so the component can serve for the font only.
    if (!languageId.empty()) text->SetContent(ILocal::GetById(languageId));
}

}  // namespace fm
