#pragma once

#include <optional>
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Schema.h"

namespace fm {

class MyText;

/// The board at the gate that carries the farm's name.
class FarmNameUI : public Component {
public:
    /// The name that a farm has until the player gives one.
    static constexpr const char* kDefaultNameId = "523";
    /// What follows the name on the board, such as " Farm".
    static constexpr const char* kSuffixId = "522";

    static void Describe(Schema& schema);

    /// Shows the name as it was typed, never as markup; an empty one is the default name. The suffix follows the
    /// language.
    void RefreshFarmNameTxt(const std::string& farmName);

    Ref<MyText> farmNameTxt;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Show();

    std::optional<std::string> shownName_;
    Subscription languageSubscription_;
};

}  // namespace fm
