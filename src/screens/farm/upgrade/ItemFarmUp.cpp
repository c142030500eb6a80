#include "screens/farm/upgrade/ItemFarmUp.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/upgrade/UIFarmUp.h"

namespace fm {

void ItemFarmUp::Describe(Schema& schema) {
    schema.OptionalField("level", &ItemFarmUp::level);
    schema.OptionalField("cur", &ItemFarmUp::cur);
    schema.OptionalField("next", &ItemFarmUp::next);
    schema.OptionalField("desBtn", &ItemFarmUp::desBtn);
    schema.OptionalField("arrow", &ItemFarmUp::arrow);
    schema.OptionalField("max", &ItemFarmUp::max);
    schema.Field("btnLvUp", &ItemFarmUp::btnLvUp);
    schema.OptionalField("need", &ItemFarmUp::need);
    schema.Field("index", &ItemFarmUp::index);
}

void ItemFarmUp::OnStart() {
    btnLvUp->AddBtnEvent({this, &ItemFarmUp::BtnLvUp}, true);
}

void ItemFarmUp::BtnLvUp() {
    const Ref<UIFarmUp> window = node->GetInParents<UIFarmUp>();
    if (!window) return;
    switch (index) {
        case 0: window->BtnItem0(); break;
        case 1: window->BtnItem1(); break;
        case 2: window->BtnItem2(); break;
        default: break;
    }
}

}  // namespace fm
