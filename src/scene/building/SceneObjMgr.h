#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "foundation/SceneSingleton.h"

namespace fm {

struct FarmInfo;

class Canvas;
class ItemAddSpeed;
class ItemBuild;
class ItemBuildUI;

/// The construction sites through which a bought farm opens, and the taps on the 3D scene.
///
/// A bought plot gets a site: a model on the plot and a label over it. The farm opens when the player taps the
/// finished site, or watches the advertisement that finishes it. The sites are stored as they change and restored
/// when the next world's main screen starts. The component lives in the first scene and outlives every world, so it
/// keeps nothing of a world past that world: the plot anchors and the UI root are looked up again when they are gone.
///
/// It also turns world points into places on the UI root, blinks a marker over a farm that the player can afford to
/// raise, and routes every tap on the scene: the farms' speed-up buttons, finished sites, for-sale signs, unbuilt
/// decorations, the statue and the treasure box.
class SceneObjMgr : public SceneSingleton<SceneObjMgr> {
public:
    static void Describe(Schema& schema);

    /// A point of the world as a local position on the UI root, with z 0, for what is placed directly on the root.
    static Vec3 WorldToUiPosition(Vec3 worldPosition);
    /// The canvas of "UIRoot", found again once the one found before is gone.
    static Ref<Canvas> GetRoot();

    // The sites.
    /// Restores the stored sites, at world start. They come back finished.
    void Load();
    /// Nothing if the farm has a site already, or there is no site model for it. `time` is not read: every site is
    /// finished on its first frame and waits for a tap.
    void CreateBuild(int farmId, float time);
    /// Opens the farm of a site, and takes the site away. Nothing if the farm has none.
    void Complete(int farmId);
    /// Finished or not.
    bool isBuilding(int farmId) const;
    /// False without a site.
    bool isOver(int farmId) const;
    /// Looks at the farm's plot, 0.2 s from now.
    void CameraToFarm(int farmId);
    /// Takes every site away when the player moves to another world.
    void ChangeLand();
    /// The stored state of a site: 1 and its seconds left, at least 1.
    static void SetBuilding(int farmId, float time);
    /// Forgets the stored site of a farm.
    static void ResetBuilding(int farmId);
    /// The path of the plot's wasteland, which a site replaces.
    static std::string GetWastelName(int farmId);
    /// Whether the scene has a site model for the farm.
    bool HasSiteModel(int farmId) const { return itemObj.HasIndex(farmId - 1) && itemObj[farmId - 1]; }
    /// Stores at once the coins, the farms, the car park and the gate, after a farm has been paid for or opened, so
    /// that a crash cannot take it back.
    static void StoreProgress();
    /// What the reports of a farm's purchase and opening tell: the farm, the world, the days played, the coins, the
    /// income and the level of the farm before it.
    static OrderedMap<std::string, std::string> FarmEventProperties(int farmId);
    /// Pays for a farm's building site and starts it, as both build pages ask: the site must have its model, and the
    /// progress is stored at once and reported. False when nothing was bought.
    bool BuyFarmSite(const FarmInfo& farm);

    // The speed-up buttons.
    /// A finger holds that farm's speed button.
    bool IsFarmerSpeed(int farmId) const;
    /// Counts a press; every tenth is reported.
    void EventClickNumber();
    /// Does nothing.
    void UpdateAddSpeed() {}

    // The upgrade tip.
    void SetShowUpgradeTip(bool isShow) { isShowUpgradeTip = isShow; }
    /// The tip shows on the next frame. The tutorial calls it as it ends.
    void ShowUpgradeTipImmidiately();
    /// Hides the marker; its timer runs on.
    void HideCanUpVfx();
    /// An affordable farm, at random or the newest; -1 if none.
    int PriorityRandom();
    /// The newest open farm whose next price level the coins cover; -1 if none.
    int PriorityHighest();

    /// Seconds to build each farm, by farm id, from the farms' table.
    static inline List<float> buildTime = {0, 20, 120, 120, 180, 300, 480, 480, 480, 480, 480};

    /// A site of an older kind, which nothing makes any more.
    Template itemBuild;
    /// The label over a site.
    Template itemBuildUI;
    /// Entry i is the site model of farm i + 1; the first farm never has a site.
    List<Template> itemObj;
    /// Of the sites, in the order they were made.
    List<int> farmId;
    /// Seconds left of each site.
    List<float> times;
    List<Ref<ItemBuild>> buildObjs;
    /// Child i stands on farm i's plot.
    Ref<Node> buildPos;
    /// Where the pointer went down, in pixels.
    Vec2 inputPos{};
    /// Shown where a speed-up button is pressed.
    Template effectClick;
    /// The speed-up button held down.
    Ref<ItemAddSpeed> tempAddSpeed;
    /// The marker over a farm worth raising.
    Ref<Node> farmGuideVfx;
    int clickNumber = 0;
    /// Seconds held since the last repeat of a speed-up.
    float pressTime = 0;
    /// The tip shows when it passes 0.
    float guideTm = 0;
    /// The open farms, in the order they were bought.
    List<int> idList;
    bool isShowUpgradeTip = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// -1 if the farm has none.
    int SiteIndex(int farmId) const;
    void CountDownSites();
    void StoreSites() const;
    void RemoveSite(int index);
    /// Over its plot, on the label's parent.
    void PlaceLabel(Ref<ItemBuildUI> label, int farmId);
    /// The plot anchors of the world now running.
    Ref<Node> BuildPos();

    // Taps, in SceneObjTaps.cpp.
    void RouteTaps();
    void OnHold();
    void OnRelease();
    /// The taps that a page leaves through, in two steps of the tutorial.
    void RouteTapsUnderPage();
    void RouteTapOnScene();
    void StartSpeedUp(Ref<ItemAddSpeed> button);

    // The tip, in SceneObjUpgradeTip.cpp.
    void UpdateUpgradeTip();
    /// The open farms whose next price level the coins cover, newest first.
    List<int> AffordableFarms();
};

}  // namespace fm
