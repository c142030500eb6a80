#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropInfo.h"

namespace fm {

/// A bed of plants. Each of its four stages lasts a quarter of the production time; the ripe bed is harvested when
/// its time is up, or as soon as its progress reaches the production time. On the first farm the power boost shows
/// every bed ripe and pays for each swipe across it.
///
/// Its first child is the crop slot, under which the four stage models are made once and then only shown and hidden.
/// The ripe model rests at a vertical scale of 0.01, the value the power boost leaves it at.
class PlantGrid : public CropGridBase {
public:
    CropInfo _cropInfo;
    /// The crop slots: the plot's first child.
    List<Ref<Node>> _cropLst;
    OrderedMap<int, Ref<Node>> _seedCropDic;
    OrderedMap<int, Ref<Node>> _seedlingCropDic;
    OrderedMap<int, Ref<Node>> _immatureCropDic;
    OrderedMap<int, Ref<Node>> _matureCropDic;
    bool canProduct = false;
    Tween scaleTween;
    /// Power mode: swipe harvests since it began.
    int harvestNum = 0;

    void DoDestroy() override;
    void OnSow() override;
    void DoHarvest() override;
    void Power() override;
    void PowerHarvest() override;
    void PowerOver() override;

    /// Sets the plot up for a crop and makes its stage models.
    void SetCropInfo(int gridId, int cropGridId, const CropInfo& info);
    /// Takes the plot's first child as the place where its crop grows.
    void InitCropLst();
    /// Makes the four stage models of the crop there, all hidden.
    void InitCrop();
    /// Moves the crop to a stage and shows that stage's model; the stage it is at already does nothing.
    void SetCropState(CropState state);
    /// Shows one stage's model alone.
    void ShowSeedCrop();
    void ShowSeedlingCrop();
    void ShowImmatureCrop();
    void ShowMatureCrop();
    /// Hides every stage, unless the power boost holds the plot.
    void HideAllCrop();
    /// Refuses a slot that has its models already.
    void AddToCropGoDic(int index, Ref<Node> seed, Ref<Node> seedling, Ref<Node> immature, Ref<Node> mature);
    /// The power boost holds this plot: it is on the first farm.
    bool IsPower() const;
    /// What a swipe harvest pays.
    static double PowerCoin();

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Shows one stage's model of every slot and hides the others, unless the power boost holds the plot.
    void ShowOnly(const OrderedMap<int, Ref<Node>>& shown);
    void ShowStateModels();
    void PlayStageTween();
    void Harvest();
};

}  // namespace fm
