#pragma once

#include "foundation/names/GamePath.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

/// The older farm page, with its upgrade and generalize sub-pages. Nothing opens it.
class FarmUIPanel : public VoUIPage {
public:
    FarmUIPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) { uiPath = GamePath::FarmUIPanel; }
    void Refresh() override {}  // TODO(farmpage)
};

}  // namespace fm
