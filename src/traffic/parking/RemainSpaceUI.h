#pragma once

#include "engine/scene/Schema.h"

namespace fm {

class MyText;

/// The sign over the car park that shows how many vehicles still find room.
class RemainSpaceUI : public Component {
public:
    static void Describe(Schema& schema);

    /// As a plain number.
    void RefreshRemainSpaceTxt(int remainCount);

    Ref<MyText> remainSpaceTxt;

private:
    void OnCreate() override;
};

}  // namespace fm
