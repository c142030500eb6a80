#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

/// Puts a text into the plain `Text` beside it each time it is shown. It does not follow a change of language
/// meanwhile.
class ILocalText : public Component {
public:
    static void Describe(Schema& schema);

    std::string languageId;

protected:
    void OnEnable() override;
};

}  // namespace fm
