#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

/// The management page's build tab: every farm of the game as a row, the next one buyable.
class BuildPanel : public VoUIPage {
public:
    BuildPanel();

    void Awake(Ref<Node> go) override;
    void Start() override;
    void Active() override;

private:
    Ref<Node> buildItem;
    Ref<Node> itemContent;
};

}  // namespace fm
