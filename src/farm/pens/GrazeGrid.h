#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropInfo.h"

namespace fm {

class Animal;

/// A pen of one or two animals. It grows for 0.6 of the production time, in which its animals swell, shows their
/// product for the other 0.4, and is then harvested. Cows are never entered, so their models stay as they are.
///
/// Its children "zoneOffsetPoint" (whose local position gives the half-extents of the roaming zone), "feedCenterPoint"
/// and "feedOffsetPoint" are required; "animalBornPoint" is optional. A pen whose name holds "special" keeps one
/// animal that stands on its spot.
class GrazeGrid : public CropGridBase {
public:
    List<CropInfo> _cropInfos;
    Vec3 zoneOffset{};
    Ref<Node> animalBorn;
    /// By animal: its model and its product.
    OrderedMap<int, Ref<Node>> _immatureCropDic;
    OrderedMap<int, Ref<Node>> _matureCropDic;
    OrderedMap<int, Ref<Animal>> _animalDic;
    float growingWeight = 0.6f;
    float matureWeight = 0.4f;
    /// The animal models' resting scale.
    Vec3 oriImmatureCropScale{1};
    Tween scaleTween;

    void OnSow() override;
    void DoHarvest() override;

    void SetCropInfo(const CropInfo& info);
    void SetGridIdAndCropGridId(int gridId, int cropGridId);
    /// Brings the pen's animals in.
    void InitCrop();
    /// Refuses an index that is there already; a cow is not entered.
    void AddToCropGoDic(int index, Ref<Node> animalModel, Ref<Node> productModel, Ref<Animal> animal);
    void SetCropState(CropState state);
    void ShowImmatureCrop();
    void ShowMatureCrop();

private:
    void OnCreate() override;
    void OnUpdate() override;

    int AnimalCount(bool isStand) const;
    void MakeAnimal(int index, bool isStand);
    void SetFeeding(bool feeding);
};

}  // namespace fm
