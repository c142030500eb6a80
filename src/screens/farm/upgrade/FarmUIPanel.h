#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyButton;
struct FarmUIData;

/// The older farm page: one farm's levels on two tabs, the running levels (`FarmUpgradePanel`) and the VIP levels
/// (`FarmGeneralizePanel`), with arrows to the farms beside it. Only its own requests show it again, so it opens when
/// `FarmUIEvent::onShowFarmUIPanel` is raised and by no path of the game.
class FarmUIPanel : public VoUIPage {
public:
    FarmUIPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

    /// The dust and then the fireworks at a point of the world, on the page's own two effects.
    void ShowBuildEffect(Vec3 targetPos);

    Ref<MyButton> backBtn, managementBtn, generalizeBtn, bgMask, btnLeft, btnRight;
    Ref<Node> managementSelectImg, generalizeSelectImg;
    Ref<Node> _buildDustEffect, _buildFireworkEffect;
    /// The build effect's next step.
    Subscription disposable;
    Ref<FarmUIData> data;

private:
    void OnManagementClick();
    void OnGeneralizeClick();
    void OnLeftClick();
    void OnRightClick();
    void StepFarm(int step);
    void RefreshArrows();
    /// What both a hide and the end of the page tell the others.
    void AnnounceClose();
    Ref<Node> MakeEffect(const char* templatePath);
};

}  // namespace fm
