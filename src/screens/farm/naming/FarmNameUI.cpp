#include "screens/farm/naming/FarmNameUI.h"

#include "foundation/text/ILocal.h"
#include "foundation/ui/widgets/MyText.h"
#include "state/GameManager.h"

namespace fm {

void FarmNameUI::Describe(Schema& schema) {
    schema.OptionalField("farmNameTxt", &FarmNameUI::farmNameTxt);
}

void FarmNameUI::OnCreate() {
    if (!farmNameTxt) farmNameTxt = node->Descendant<MyText>("farmNameTxt");
    if (farmNameTxt) farmNameTxt->SetContent("");
}

void FarmNameUI::OnStart() {
    languageSubscription_ = GameManager::currentLanguage.Subscribe(this, [this](Language) { Show(); });
}

void FarmNameUI::OnDestroy() {
    languageSubscription_.Cancel();
}

void FarmNameUI::RefreshFarmNameTxt(const std::string& farmName) {
    if (!farmNameTxt) return;
    shownName_ = farmName;
    Show();
}

void FarmNameUI::Show() {
    if (!farmNameTxt || !shownName_) return;
    const std::string name = shownName_->empty() ? ILocal::GetById(kDefaultNameId) : *shownName_;
    // The name is the player's own words: joined to the suffix, never put into a pattern or read as tags.
    farmNameTxt->richText = false;
    farmNameTxt->SetContent(name + ILocal::GetById(kSuffixId));
}

}  // namespace fm
