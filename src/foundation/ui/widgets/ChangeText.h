#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

/// Shows a list of texts one after another on the `Text` beside it, each once a pass, in random order.
class ChangeText : public Component {
public:
    static void Describe(Schema& schema);

    /// The ids still to come in this pass.
    List<std::string> languageList;
    float changeTime = 2;

protected:
    void OnStart() override { ShowNext(); }
    void OnUpdate() override;

private:
    void ShowNext();

    List<std::string> removeList;
    float count = 0;
};

}  // namespace fm
