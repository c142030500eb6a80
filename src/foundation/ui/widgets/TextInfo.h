#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

/// What the `MyText` beside it says: a text id and up to three arguments. Empty stands for none.
class TextInfo : public Component {
public:
    static void Describe(Schema& schema);

    std::string id;
    bool isLockFont = false;
    std::string arg0;
    std::string arg1;
    std::string arg2;

    std::string ToString() const { return "id:" + id + "  arg0:" + arg0 + "  arg1:" + arg1 + "  arg2:" + arg2; }
};

}  // namespace fm
