#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Image;
class MyText;

/// Covers the screen while a world loads, with the world's name and income multiplier. Its bar fills towards the end,
/// and the waiting scene comes in once the bar is nearly full. It is never closed: it goes with the old scene.
class LoadingPanel : public VoUIPage {
public:
    /// The bar lets the scene in from here.
    static constexpr float kReleaseFill = 0.98f;
    /// The white veil rises from here.
    static constexpr float kVeilFill = 0.9f;
    static constexpr float kVeilStep = 0.01f;

    LoadingPanel();

    void Awake(Ref<Node> go) override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

    /// The filled share of the bar.
    float Fill() const;

private:
    void Step();
    void LetSceneIn();
    void ShowFill();

    Ref<Node> bg2;
    Ref<Image> sldFillImg;
    Ref<MyText> worldName;
    Ref<MyText> worldMul;
    Ref<Image> white;
    /// Kept apart from the bar, so that the scene comes in even when the template lacks one.
    float fill = 0;
    Subscription disposable;
};

}  // namespace fm
