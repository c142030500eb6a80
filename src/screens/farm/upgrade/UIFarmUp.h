#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

class AlphaGroup;
class Image;
class ItemCropIcon;
class ItemFarmDirector;
class ItemFarmUp;
class ItemManager;
class MyButton;
class MyText;
class ScrollView;
class Slider;
struct FarmInfo;

/// The farm window, a popup of the main screen: one open farm at a time, stepped through with two arrows. Its upgrade
/// tab raises the farm's price, output and customer levels, shows what the farm earns and what its grades are, and
/// pays out each grade's gem once. The price level is granted by `FarmUICtrl`; the output and customer levels belong to
/// `IGame`, and the window charges and raises them itself.
class UIFarmUp : public Component {
public:
    static void Describe(Schema& schema);

    /// The least real time between two plays of one level button's effect.
    static constexpr float effectTimeMax = 0.2f;

    /// Opens the window on a farm, or turns it to that farm, always on the upgrade tab. `showGuideUpgrade` lights the
    /// price button.
    void Open(int farmId, bool showGuideUpgrade);
    /// The same on the manager tab.
    void OpenManager(int farmId);
    /// Whether the window is open, or still closing.
    bool IsShown() const;
    /// The farm that the window shows.
    int FarmId() const { return farmId; }

    /// After every change of a balance: refreshes what is shown against it. Nothing while hidden.
    void UpdateCoinEnough();
    /// Refreshes the upgrade tab; nothing while another tab is shown.
    void UpdateItems();
    /// The shop's and the grades' red dots. Nothing while hidden.
    void UpdateRed();
    /// The card bonus texts. Nothing while hidden.
    void UpdatePageAddInfo();
    /// The grade list's pointing hand, until a first gem has been taken.
    void UpdateFinger();
    /// "farm_upgrade_real" with this type, for the farm's levels now.
    static void EventUpgradeFarm(const FarmInfo& farmInfo, const std::string& type);

    /// Dust, then a second later fireworks, in front of a point of the world, with the camera's turn. With
    /// `showAirEffect`, also the effect of a farm going up. The two nodes are made again when their world has gone.
    static void ShowBuildEffect(Vec3 targetPos, bool showAirEffect);

    // Bound to its buttons.
    /// Closes the window, back to the main screen; `BtnTop` does the same from its top bar.
    void BtnBack();
    void BtnTop();
    /// The tabs: upgrade, and managers.
    void BtnPage0();
    void BtnPage1();
    /// The arrows: the open farm before or after this one.
    void BtnLeft();
    void BtnRight();
    /// The three level buttons, bought with coins: price, output and customers.
    void BtnPrice();
    void BtnOutput();
    void BtnTroops();
    /// The VIP rows: VIP customers, VIP workers and crop strengthening, each a request to the farm page's controller.
    void BtnItem0();
    void BtnItem1();
    void BtnItem2();
    /// Opens the cards page at this farm.
    void BtnAddInfo();
    /// The crop picture's page of the farm's grades, world by world, and its close.
    void BtnIconInfo();
    void BtnIconInfoClose();
    /// Opens the shop.
    void BtnToLucky();
    /// Bound in the scene; does nothing.
    void ChangeWorld() {}
    /// The bubble that breaks the income down by its bonuses; `showAnim` lets it shrink away rather than go at once.
    void OnOpenIncomeDetailBubble();
    void OnHideIncomeDetailBubble(bool showAnim);

    // The manager tab. Everything it shows is read from the cards of `IGame` at each refresh.
    /// Refreshes the whole tab.
    void UpdateNewPage1();
    /// The tab's own picture: the working manager, a plus, or a lock.
    void UpdatePageIcon();
    /// Fills a card from the card at `personIndex`, judged for this window's farm.
    void UpdateManager(const Ref<ItemManager>& item, int personIndex, bool updateMis);
    /// Fills the list of cards: 0 to choose one to work here, 1 for the working manager's duplicates.
    void UpdateChangeManager(int type);
    /// Refreshes the training page: the working manager's progress and the spare cards it may use up.
    void UpdateTrain();
    /// Raises the working manager a level for gems, with a new star on one of its skills.
    void BtnUpgradeDirector();
    /// Opens and closes the popups of the tab: offers, change list and training.
    void BtnOpenBuy();
    void BtnOpenChange();
    void BtnOpenChange_1();
    void BtnOpenTrain();
    void BtnCloseTrain();
    void BtnClosePageChange();
    void BtnGotoBuy();
    void BtnClosePageBuy();
    /// Draws new offers for gems.
    void BtnRefresh();
    /// A tap on the training overlay: skips its animation, or closes it once shown.
    void BtnCloseTrainMatch();
    /// A card's buttons.
    void BtnChange(const Ref<ItemManager>& item);
    /// Buys an offered manager for gems, and puts it to work here if the farm has none.
    void BtnBuyManager(const Ref<ItemManager>& manager);
    /// Trains the working manager by using up the card of `manager`.
    void BtnManagerTrain(const Ref<ItemManager>& manager);
    /// The three persons of a new draw of offers, best first.
    static List<int> GetRandomManager();
    /// Where the tutorial's finger points at the manager tab.
    Ref<Node> GuideGetManagerTabBtn() const;

    // Over the cards of `IGame`, by card index.
    /// The experience the card needs for its next training level.
    static int GetTrainNeedExp(int personIndex);
    /// The experience that the card gives when used up in training.
    static int GetTrainEat(int personIndex);
    /// The bonus of the card's training level, as a fraction.
    static float GetTrainRatio(int personIndex);
    /// The farm where the card works, or -1.
    static int isWorking(int personIndex);
    /// How many cards of a person the player owns.
    static int CardSomeOne(int personId);
    /// The card of a person with the lowest level, or -1.
    static int CardLvMin(int personId);

    // For the tutorial.
    Ref<MyButton> btnPrice;
    Ref<MyButton> btnBack;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowGuideUpgrade(bool show);
    void UpdateBtnActive();
    void SelectTab(int page);
    void UpdatePriceRow();
    void UpdateLevelRow(bool output);
    /// Fills the VIP rows from the VIP view data, refreshed for this farm.
    void UpdateVipRows();
    bool BuyLevel(bool output);
    void OnNewGrade();
    void ShowGradeBubble();
    void OnPriceLevelReached(int priceLv);
    void UpdateIncome(double income);
    void UpdateSale();
    void UpdateSaleTween(double start, double to);
    void StopTweener();
    Tween TextNum(Ref<MyText> text, double startNum, double toNum, float time, Tween::Callback startAction,
                  Tween::Callback endAction, std::string suplus);
    void UpdateIconInfo();
    void ClearCropIcons();
    void ShowEffect0();
    void ShowEffect1();
    void ShowEffect2();
    /// Whether a row's effect may play now, and if so notes the time.
    static bool EffectDue(float& lastTime);

    // The manager tab's part of the window.
    static void DescribeManagers(Schema& schema);
    void BindManagerButtons();
    void HideManagerPopups();
    /// Restores or renews the offers when the window opens.
    void InitCanRandom();
    void RefreshManagerBuy();
    void UpdateItemsBuy();
    /// The countdown to the next free draw of manager offers.
    void UpdateTimeRefresh();
    void EventFarmManager(int managerId, int managerLv, int managerNeedGem);
    void ShowSlotStarTween(int slot, int star);
    void UpdateDirectorSlots(int card, bool expert);
    Ref<ItemManager> ListCell(Ref<Node> grid, List<Ref<ItemManager>>& cells, int index);
    void ShowTrainFinal();
    void KillTrainTweens();
    /// The training overlay's animation, after the result is applied: the two cards meet, the spare one greys, and the
    /// bar rolls to the working card's new experience, or fills and starts over at a level gained.
    void PlayTrainMatch(int card, bool levelledUp, int oldExp, int oldNeed);
    void OnTrainCardsMet(int card, bool levelledUp, int oldExp, int oldNeed);
    void ShowTrainLevelUp(int card, int oldExp, const std::string& needText);

    // The window.
    Ref<MyButton> btnPage0, btnPage1, btnLeft, btnRight;
    Ref<MyButton> btnOutput, btnTroops;
    Ref<Node> page0, page1;

    // The upgrade tab.
    Ref<Image> icon;
    Ref<Node> redAdd;
    Ref<MyText> farmNameText, incomeText;
    Ref<MyButton> incomeDetailBtn;
    Ref<Node> incomeDetailBubble;
    Ref<MyText> incomeDetailText;
    Ref<MyText> level, tittle, des, farmName, income, levelNext, price, product, person, during;
    Ref<MyText> priceNeed, productNeed, personNeed;
    Ref<Slider> progress;
    Ref<Node> max0, max1, max2;
    Ref<MyText> litmit1, litmit2;
    Ref<Node> guidePress;
    Ref<MyText> priceMul;
    Ref<Image> priceProduct;
    Ref<AlphaGroup> priceMulNode;
    Ref<Node> effect0, effect1, effect2, effectProgress, effectTop0, effectTop1, effectTop2, effectIcon;
    Ref<MyText> addPrice, addProductTime;
    /// The VIP rows, by their `index`.
    List<Ref<ItemFarmUp>> itemFarmUps;
    /// The list of level rows, which starts at its top whenever the window opens.
    Ref<ScrollView> rowsScroll;

    // The grades.
    Ref<Node> nodeIcon;
    Ref<Node> gridTop;
    Ref<MyText> curWorld, nextWorld, iconFarmName;
    Ref<MyButton> btnCloseIcon;
    Ref<ItemCropIcon> itemCropIcon;
    Ref<Node> lvMax, redIconInfo, redIcon, finger;
    List<Ref<Node>> itemsCrop;

    Ref<Node> btnParticleSys;

    int farmId = 0;
    int page = 0;
    /// The back button has started the closing animation, and no opening has come since.
    bool closing = false;
    Ref<FarmInfo> farmInfo;
    Tween tipTween;
    bool firstPopupNPUI = true;
    float effectTime0 = -1, effectTime1 = -1, effectTime2 = -1;
    int destroyIndex = -1;
    Tween tween;
    double currentIncomeNum = 0;
    Tween bubbleTween;

    // The manager tab.
    Ref<Image> pageIcon, pageIconQuality;
    Sprite addPageIcon, addLocked, addSprite;
    Ref<Node> redManager;
    Ref<Node> noManagerNode, noManagerDes;
    Ref<Image> directorIcon, directorIconQuality;
    Ref<MyText> directorName, directorLv;
    Ref<Node> directorGrid, directorHasFarm, mismatching;
    List<Ref<ItemFarmDirector>> itemFarmDirectors;
    Ref<MyText> curAddTrain;
    Ref<MyButton> btnOpenBuy, btnOpenChange, btnOpenTrain;
    Ref<MyButton> btnUpgradeDirector;
    Ref<Node> randomText;
    Ref<MyText> directorUpgradeNeed;
    Ref<Node> directorIconBottom;
    // The duplicate cards a level-up would use; the tables never ask for any, so the row stays hidden.
    Ref<Image> directorIconBottomQuality;
    Ref<MyText> directorLvBottom, directorExpBottom;
    // The list of cards.
    Ref<Node> pageChange;
    Ref<MyText> changeTittle;
    Ref<Image> curFarmIcon;
    Ref<MyText> curFarmName;
    Ref<ItemManager> curFarmManager;
    Ref<Node> mismatchingChange, nodeBlue, noManagerDesChangeWork, noManagerDesChange;
    Ref<Node> gridChange;
    /// The card that both lists copy; it lies outside them.
    Ref<ItemManager> itemChangeDirector;
    Ref<MyButton> btnClosePageChange, btnGotoBuy;
    List<Ref<ItemManager>> changeCells;
    // Training.
    Ref<Node> pageTrain;
    Ref<MyButton> btnCloseTrain;
    Ref<ItemManager> trainManager;
    Ref<Slider> progressTrain;
    Ref<MyText> progressText, addTrain;
    List<Ref<MyText>> desTrain;
    Ref<Node> gridTrain, tipLvMax, tipLvMaxNo, tipLvNoManager;
    List<Ref<ItemManager>> trainCells;
    Ref<Node> trainMatch;
    Ref<ItemManager> win, lose;
    Ref<Image> winIma;
    Ref<Slider> matchProgress;
    Ref<MyText> matchProgressText, matchAddTrain;
    Ref<MyButton> btnCloseTrainMatch;
    /// What the list of cards does with a choice: 0 puts it to work, 1 picks a duplicate.
    int type = 0;
    /// The training animation is running.
    bool isMatching = false;
    /// Every tween of the training animation, so that closing it stops them all.
    Array<Tween, 10> trainTweens;
    Tween slotTween;
    // The offers.
    Ref<Node> pageBuy;
    List<Ref<ItemManager>> itemManagers;
    Ref<MyButton> btnRefresh, btnClosePageBuy;
    Ref<MyText> randomTime, refreshBuy;
    /// A new draw of offers is due.
    bool updated = true;
    DateTime lastTime;
    List<int> ids;

    static inline Ref<Node> _buildDustEffect;
    static inline Ref<Node> _buildFireworkEffect;
    static inline Tween fireTween;
};

}  // namespace fm
