#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

class Image;

/// A farm's stock as a gauge of five marks, with a shaking warning when it runs low. Its parts are found by their
/// paths: "warningImg", "wenduji/progress1" to "progress5" and "wenduji/fx_kedutiao_01". Nothing places one yet.
class FarmStateProgressUI : public Component {
public:
    static void Describe(Schema& /*schema*/) {}

    static constexpr int kProgressMaxCount = 5;
    /// Below this stock the warning shows.
    static constexpr int kWarningStock = 20;

    void SetFarmSaleState(int stockNum);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Image> warningImg;
    Tween tweener;
    /// The marks, the fullest first.
    List<Ref<Node>> progressLst;
    int progressMaxCount = kProgressMaxCount;
    Ref<Node> fx_kedutiao_01;
};

}  // namespace fm
