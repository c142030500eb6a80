/*
 * Tells the scene system which component types of the game may appear in templates. It is one flat
 * run of registrations that keeps no state of its own and returns nothing. Session's constructor
 * calls it once the engine stands and the save has opened, so the list is complete before
 * Session::Boot loads the first scene. The engine's own types come earlier, from the Engine
 * constructor. A new component needs both an include and a registration here, since a header alone
 * tells the scene system nothing.
 */
#include "app/GameComponents.h"

#include "engine/scene/ComponentType.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/bubbles/CustomerBubbleUI.h"
#include "farm/bubbles/MoneyBubbleUI.h"
#include "farm/bubbles/TimerUIView.h"
#include "farm/crops/FlyCropUIView.h"
#include "farm/crops/PlantGrid.h"
#include "farm/customers/Customer.h"
#include "farm/customers/FreedomWoman.h"
#include "farm/customers/IWay.h"
#include "farm/customers/NpcSaunter.h"
#include "farm/farms/Farm3DAudio.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmStateProgressUI.h"
#include "farm/pens/Animal.h"
#include "farm/pens/GrazeGrid.h"
#include "farm/workers/FarmerSpawnLinker.h"
#include "farm/workers/GrazeFarmer.h"
#include "farm/workers/PlantFarmer.h"
#include "foundation/SchedulerMgr.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioControllerNew.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/audio/SceneSounds.h"
#include "foundation/save/SaveNotices.h"
#include "foundation/ui/behaviours/Animation_Double.h"
#include "foundation/ui/behaviours/Animation_MoveBg.h"
#include "foundation/ui/behaviours/Animation_MoveX.h"
#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "foundation/ui/behaviours/Animation_Tween_Color.h"
#include "foundation/ui/behaviours/Animation_Tween_Scale.h"
#include "foundation/ui/behaviours/CircleMatTween.h"
#include "foundation/ui/behaviours/EasyAutoGridNormal.h"
#include "foundation/ui/behaviours/ExtendButtonArea.h"
#include "foundation/ui/behaviours/FullUIHeight.h"
#include "foundation/ui/behaviours/IScrollRect.h"
#include "foundation/ui/behaviours/NotchScreenObj.h"
#include "foundation/ui/widgets/ButtonAction.h"
#include "foundation/ui/widgets/ButtonInfo.h"
#include "foundation/ui/widgets/ChangeText.h"
#include "foundation/ui/widgets/ILocalText.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/ui/widgets/TextInfo.h"
#include "foundation/util/EventUtil.h"
#include "foundation/util/IBezier.h"
#include "foundation/util/MatMgr.h"
#include "foundation/util/SpriteMgr.h"
#include "host/services/StandInSheet.h"
#include "scene/airport/AirCollider.h"
#include "scene/airport/AirPortObjMgr.h"
#include "scene/airport/BuildRemainTimeUI.h"
#include "scene/airport/ItemAirPlane.h"
#include "scene/airport/ItemAirRes.h"
#include "scene/airport/UIAirPlane.h"
#include "scene/airport/VipSpaceDingDan.h"
#include "scene/box/BoxClick.h"
#include "scene/box/BoxConterller.h"
#include "scene/box/BoxWarning.h"
#include "scene/box/ItemEffectBoxOpen.h"
#include "scene/box/Simple.h"
#include "scene/box/UIBox.h"
#include "scene/building/ItemAddSpeed.h"
#include "scene/building/ItemBuild.h"
#include "scene/building/ItemBuildInfo.h"
#include "scene/building/ItemBuildUI.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/effects/EffectController.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/effects/EffectMgr.h"
#include "scene/effects/ScaleParticles.h"
#include "scene/hub/ItemPower.h"
#include "scene/hub/ManagerWay.h"
#include "scene/hub/ObjMgr.h"
#include "scene/hub/UnlockObj.h"
#include "screens/farm/management/BuildItem.h"
#include "screens/farm/management/ClickFlash.h"
#include "screens/farm/management/FinancePanel.h"
#include "screens/farm/management/ItemCommon.h"
#include "screens/farm/management/ItemReport.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/farm/managers/ItemChangeDirector.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/managers/UITipBox.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/farm/naming/FarmNameUI.h"
#include "screens/farm/upgrade/ItemCropIcon.h"
#include "screens/farm/upgrade/ItemFarmUp.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/offline/UIOffline.h"
#include "screens/main/options/UIGoodGame.h"
#include "screens/main/options/UIUnit.h"
#include "screens/main/race/UIMatch.h"
#include "screens/main/rebirth/ItemCity.h"
#include "screens/main/rebirth/UIRebirthInfo.h"
#include "screens/main/screen/UILoading.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskPanelLogic.h"
#include "screens/main/tasks/TaskRewardLogic.h"
#include "screens/main/tasks/TaskUIPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/ads/BtnLoading.h"
#include "shop/boxes/LoopAD.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/BoxReveal.h"
#include "shop/cards/CardAchievementLogic.h"
#include "shop/cards/ItemUpgrade.h"
#include "shop/cards/UIUpgrade.h"
#include "shop/dev/GATest.h"
#include "shop/double/UIDouble.h"
#include "shop/login/UILogin.h"
#include "shop/offers/ChristmasLogic.h"
#include "shop/offers/RecommendEnter.h"
#include "shop/offers/RecommendLogic.h"
#include "shop/offers/SantaClaus.h"
#include "shop/offers/UIBag.h"
#include "shop/offers/UIFastBuild.h"
#include "shop/offers/UINewPlayerBtn.h"
#include "shop/offers/UINewPlayerPanel.h"
#include "shop/offers/UIStockSpeed.h"
#include "shop/offers/UITrainBtn.h"
#include "shop/reminders/IOSNotification.h"
#include "shop/store/pages/ItemSale.h"
#include "shop/store/pages/ItemShop.h"
#include "shop/store/pages/ShopGoodsItem.h"
#include "shop/store/popups/UIAds.h"
#include "shop/store/popups/UIGoldVip.h"
#include "shop/store/popups/UIGotoGem.h"
#include "shop/vip/Ship.h"
#include "shop/vip/VipNpc.h"
#include "shop/vip/VipSpace.h"
#include "state/GameManager.h"
#include "state/GlobalDataManager.h"
#include "state/IGame.h"
#include "state/dev/BackDoor.h"
#include "state/dev/GameConsole.h"
#include "traffic/gate/ChannelItem.h"
#include "traffic/parking/LotEffect.h"
#include "traffic/parking/ParkingLot.h"
#include "traffic/parking/RemainSpaceUI.h"
#include "traffic/parking/SpaceCheckPoint.h"
#include "traffic/paths/IdlePoint.h"
#include "traffic/paths/LeavePoint.h"
#include "traffic/vehicles/Car.h"
#include "traffic/vehicles/IPath.h"
#include "traffic/vehicles/PathMgr.h"
#include "traffic/vehicles/VipCarMgr.h"
#include "traffic/vending/Vending.h"

namespace fm {

// Runs once for each Session built, not once for each process, so a process that builds several
// sessions goes through the whole list again. No line looks at the options, the platform or the
// scene to be loaded, so every session knows the same types. Each type is named as a template
// argument: renaming or deleting a class stops the build here until its line follows. To try a
// change, CheckAssets builds and destroys every template whose top tag is node or scene.
void RegisterGameComponents() {
    // One `ComponentType::Register<T>();` a line, grouped by folder; the order does not matter.

    // What templates of every area use: sounds, save notices, widgets and small behaviours.
    ComponentType::Register<SchedulerMgr>();
    ComponentType::Register<AudioController>();
    // A type of its own beside AudioController. Each is registered separately, so neither line can
    // stand in for the other when a template uses only one of them.
    ComponentType::Register<AudioControllerNew>();
    ComponentType::Register<AudioMgr>();
    // This type and the two after it have no include of their own name above; they come in through
    // a header that is named otherwise. SceneSounds.h, in turn, is included although no type
    // called SceneSounds is registered. Search for the class and not for a file name before moving
    // any of them, and don't drop an include merely because its name has no line here.
    ComponentType::Register<AudioScenePosition>();
    ComponentType::Register<AudioInterval>();
    ComponentType::Register<Static3DAudio>();
    ComponentType::Register<SaveNotices>();
    ComponentType::Register<Animation_Double>();
    ComponentType::Register<Animation_MoveBg>();
    ComponentType::Register<Animation_MoveX>();
    ComponentType::Register<Animation_RotateZ>();
    ComponentType::Register<Animation_Tween_Color>();
    ComponentType::Register<Animation_Tween_Scale>();
    ComponentType::Register<CircleMatTween>();
    ComponentType::Register<EasyAutoGridNormal>();
    ComponentType::Register<ExtendButtonArea>();
    ComponentType::Register<FullUIHeight>();
    ComponentType::Register<IScrollRect>();
    ComponentType::Register<NotchScreenObj>();
    ComponentType::Register<ButtonAction>();
    ComponentType::Register<ButtonInfo>();
    ComponentType::Register<ChangeText>();
    ComponentType::Register<ILocalText>();
    // The engine registers a Button of its own before this list runs, and this adds a second type
    // beside it without replacing it. The same holds for MyText below and the engine's Text.
    ComponentType::Register<MyButton>();
    ComponentType::Register<MyText>();
    ComponentType::Register<TextInfo>();
    ComponentType::Register<EventUtil>();
    ComponentType::Register<IBezier>();
    ComponentType::Register<MatMgr>();
    ComponentType::Register<SpriteMgr>();

    // The farms: crops, pens, workers, customers and their bubbles.
    ComponentType::Register<BubbleMgr>();
    ComponentType::Register<CustomerBubbleUI>();
    ComponentType::Register<MoneyBubbleUI>();
    ComponentType::Register<TimerUIView>();
    ComponentType::Register<FlyCropUIView>();
    ComponentType::Register<PlantGrid>();
    ComponentType::Register<Customer>();
    ComponentType::Register<FreedomWoman>();
    ComponentType::Register<IWay>();
    ComponentType::Register<NpcSaunter>();
    ComponentType::Register<Farm3DAudio>();
    // WaterWheel and WaiterObj have no include of their own name either, so one of the headers
    // above has to go on declaring them. Splitting such a header means adding the new include here
    // too.
    ComponentType::Register<WaterWheel>();
    ComponentType::Register<WaiterObj>();
    ComponentType::Register<FarmGrid>();
    ComponentType::Register<FarmStateProgressUI>();
    ComponentType::Register<Animal>();
    ComponentType::Register<GrazeGrid>();
    ComponentType::Register<FarmerSpawnLinker>();
    ComponentType::Register<GrazeFarmer>();
    ComponentType::Register<PlantFarmer>();

    // The roads, the gate, the car park and the vending machine.
    ComponentType::Register<ChannelItem>();
    ComponentType::Register<LotEffect>();
    // The asset check for car parks looks at node tags and not at the components of this group. It
    // counts the nodes tagged Space and bikeSpace in each level's template, so a model with 6 of
    // the first and 0 of the second is reported whatever components it carries.
    ComponentType::Register<ParkingLot>();
    ComponentType::Register<RemainSpaceUI>();
    ComponentType::Register<SpaceCheckPoint>();
    ComponentType::Register<IdlePoint>();
    ComponentType::Register<LeavePoint>();
    ComponentType::Register<Car>();
    ComponentType::Register<IPath>();
    ComponentType::Register<PathMgr>();
    ComponentType::Register<VipCarMgr>();
    ComponentType::Register<Vending>();

    // The world around the farms: the airport, boxes, buildings, the camera and effects.
    ComponentType::Register<AirCollider>();
    ComponentType::Register<AirPortObjMgr>();
    ComponentType::Register<BuildRemainTimeUI>();
    ComponentType::Register<ItemAirPlane>();
    ComponentType::Register<ItemAirRes>();
    ComponentType::Register<UIAirPlane>();
    ComponentType::Register<VipSpaceDingDan>();
    ComponentType::Register<BoxClick>();
    // The spelling has to match the class and its header exactly. A change to it must be made in
    // the class, the file name, the include and this line together.
    ComponentType::Register<BoxConterller>();
    ComponentType::Register<BoxWarning>();
    ComponentType::Register<ItemEffectBoxOpen>();
    ComponentType::Register<Simple>();
    ComponentType::Register<UIBox>();
    ComponentType::Register<ItemAddSpeed>();
    ComponentType::Register<ItemBuild>();
    ComponentType::Register<ItemBuildInfo>();
    ComponentType::Register<ItemBuildUI>();
    ComponentType::Register<SceneObjMgr>();
    ComponentType::Register<CameraActionMgr>();
    ComponentType::Register<EffectController>();
    // EffectCtrl and EffectController are two classes with two headers, not two names for one, so
    // both lines are needed.
    ComponentType::Register<EffectCtrl>();
    ComponentType::Register<EffectMgr>();
    ComponentType::Register<ScaleParticles>();
    ComponentType::Register<ItemPower>();
    ComponentType::Register<ManagerWay>();
    // Three registered types end in ObjMgr: this one, SceneObjMgr and AirPortObjMgr. Each has its
    // own header and its own line, so match the whole name when searching or renaming.
    ComponentType::Register<ObjMgr>();
    ComponentType::Register<UnlockObj>();

    // The farm's pages: management, managers, naming and upgrades.
    ComponentType::Register<BuildItem>();
    ComponentType::Register<ClickFlash>();
    // FinanceStatusItem and FinanceFarmInfoItem are registered as separate types, while nothing
    // called FinancePanel is registered although FinancePanel.h is included. A panel's parts need
    // their own lines like this when templates use them directly.
    ComponentType::Register<FinanceStatusItem>();
    ComponentType::Register<FinanceFarmInfoItem>();
    ComponentType::Register<ItemCommon>();
    ComponentType::Register<ItemReport>();
    ComponentType::Register<UIBuildingInfo>();
    ComponentType::Register<ItemChangeDirector>();
    ComponentType::Register<ItemManager>();
    // No include is named after ItemFarmDirector, so its declaration rests on another header in
    // the list. ItemChangeDirector, two lines up, is a different type with a header of its own.
    ComponentType::Register<ItemFarmDirector>();
    ComponentType::Register<UITipBox>();
    ComponentType::Register<UIWatchManager>();
    ComponentType::Register<FarmNameUI>();
    ComponentType::Register<ItemCropIcon>();
    ComponentType::Register<ItemFarmUp>();
    ComponentType::Register<UIFarmUp>();

    // The main screen and its pages.
    ComponentType::Register<UIOffline>();
    ComponentType::Register<UIGoodGame>();
    ComponentType::Register<UIUnit>();
    ComponentType::Register<UIMatch>();
    // The asset checks depend on this type. CheckWorldMapEntries counts the direct children of
    // worldMapContent that have an ItemCity and compares the sum with the number of world records:
    // 4 such children for 5 records are reported, and so are 6. Children without an ItemCity are
    // not counted, and neither are deeper descendants.
    ComponentType::Register<ItemCity>();
    ComponentType::Register<UIRebirthInfo>();
    ComponentType::Register<UILoading>();
    ComponentType::Register<UIMainMenuPanel>();
    ComponentType::Register<TaskPanelLogic>();
    ComponentType::Register<TaskRewardLogic>();
    // TaskItem has no include of its own name, and TaskUIPanel.h is included without a type of
    // that name being registered. The include must therefore not be judged unneeded from this list
    // alone.
    ComponentType::Register<TaskItem>();
    ComponentType::Register<UIGuide>();
    ComponentType::Register<UIUnlockMatch>();

    // The shop, the offers, the boosts and the VIP visitor.
    ComponentType::Register<BtnLoading>();
    ComponentType::Register<LoopAD>();
    ComponentType::Register<UIShop>();
    ComponentType::Register<BoxReveal>();
    ComponentType::Register<CardAchievementLogic>();
    ComponentType::Register<ItemUpgrade>();
    ComponentType::Register<UIUpgrade>();
    ComponentType::Register<UIDouble>();
    ComponentType::Register<UILogin>();
    // ItemLogin and UILoginDouble both lack an include of their own name. UILoginDouble is also
    // distinct from UIDouble above, which has its own header, so removing one feature must not
    // take the other's line with it.
    ComponentType::Register<ItemLogin>();
    ComponentType::Register<UILoginDouble>();
    ComponentType::Register<ChristmasLogic>();
    ComponentType::Register<RecommendEnter>();
    ComponentType::Register<RecommendLogic>();
    ComponentType::Register<SantaClaus>();
    ComponentType::Register<UIBag>();
    // Registered apart from UIBag because each type is made known singly. Registering a page does
    // not bring in the types of the items inside it.
    ComponentType::Register<ItemBag>();
    ComponentType::Register<UIFastBuild>();
    ComponentType::Register<UINewPlayerBtn>();
    ComponentType::Register<UINewPlayerPanel>();
    ComponentType::Register<UIStockSpeed>();
    ComponentType::Register<UITrainBtn>();
    // No platform condition surrounds this line, so the type is known on the desktop as well, and
    // a template that carries it needs no variant for each platform.
    ComponentType::Register<IOSNotification>();
    ComponentType::Register<ItemSale>();
    ComponentType::Register<ItemShop>();
    ComponentType::Register<ShopGoodsItem>();
    ComponentType::Register<UIAds>();
    ComponentType::Register<UIGoldVip>();
    ComponentType::Register<UIGotoGem>();
    ComponentType::Register<Ship>();
    ComponentType::Register<VipNpc>();
    ComponentType::Register<VipSpace>();

    // The game's state, kept from scene to scene.
    ComponentType::Register<GameManager>();
    // Registering these types again for a later session does not let the game start twice.
    // Session::Boot keeps a flag for the whole process and refuses a second boot scene, because
    // the game's state lasts as long as the process does.
    ComponentType::Register<GlobalDataManager>();
    ComponentType::Register<IGame>();

    // The desktop's stand-in for the phone's sheets.
    ComponentType::Register<StandInSheet>();

    // The developer's aids, which only `--dev` brings in.
    ComponentType::Register<GATest>();
    // These lines do not test the developer option. Registration only makes the types known, and
    // Engine::SetDeveloper may turn the option on after the session is built, when this list has
    // already run. Guarding the lines with the option's value at startup would leave the types
    // unknown in that case.
    ComponentType::Register<BackDoor>();
    ComponentType::Register<GameConsole>();
}

}  // namespace fm
