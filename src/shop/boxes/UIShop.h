#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace fm {

class ItemUpgrade;
class Image;
class ItemSale;
class MyButton;
class MyText;
class ScrollView;

/// The box shop, a popup of the main screen. One scroll holds, from the top, the two boxes, the gem goods and the
/// limited-time sale of decoration materials.
///
/// The gold box is free once every `treasureinterval` seconds and otherwise costs gems; the free box is paid for by an
/// advertisement, once every `Adboxtime` seconds and `Adboxlimit` times a login day. Both timers are stored as dates,
/// so they run while the game is closed; the sale's countdown runs only while the game does. Every box of the game is
/// rolled here, the map's too.
class UIShop : public Component {
public:
    // The stored state of the two boxes. Dates are local "yyyy-MM-dd HH:mm:ss".
    static constexpr const char* kGoldDateKey = "Game_OpenShopBox";
    static constexpr const char* kGoldFreeKey = "Game_OpenShopBoxCanGet";
    static constexpr const char* kFreeDateKey = "Game_OpenShopBoxFree";
    static constexpr const char* kFreeReadyKey = "Game_OpenShopBoxCanGetFree";
    /// Free boxes opened this login day; the day's first start clears it.
    static constexpr const char* kFreeCountKey = "Game_FreeBoxNum";
    static constexpr const char* kFreeLimitKey = "Game_FreeBoxLitmit";
    // The sale: its rows, the bought flags, and the income per minute at the draw.
    static constexpr const char* kSaleKey = "Game_ShopSale";
    static constexpr const char* kSaleBuyKey = "Game_ShopSaleBuy";
    static constexpr const char* kSaleMinKey = "Game_ShopSaleMin";

    // Rows of the box table.
    static constexpr int kFreeBox = 0;
    static constexpr int kGoldBox = 1;

    // Kinds of box reward.
    static constexpr int kRewardCoins = 0;
    static constexpr int kRewardGems = 1;
    static constexpr int kRewardCards = 2;
    static constexpr int kRewardPower = 3;
    static constexpr int kRewardFreeBox = 4;
    static constexpr int kRewardGoldBox = 5;

    static void Describe(Schema& schema);

    // The state of the boxes, one copy for the whole run.
    /// Since when the gold box has been waiting.
    static inline DateTime lastTime{};
    /// The gold box is free now.
    static inline bool canGet = false;
    static inline DateTime lastTimeFree{};
    static inline bool canGetFree = false;
    /// Today's free boxes have all been opened.
    static inline bool freeMax = false;
    /// The sale's countdown in seconds of play.
    static inline float refreshTime = 0;

    // The box area.
    Ref<MyButton> btnClose;
    Ref<MyButton> btnWatch;
    Ref<MyButton> btnGoldBox;
    /// The countdowns; the parent of each is its badge.
    Ref<MyText> needTime;
    Ref<MyText> needTimeFree;
    /// The gold box's price, or the word for free.
    Ref<MyText> needNum;
    Ref<ScrollView> scrollShop;
    Ref<Image> goldBg;
    /// The gold box's background: the usual one, then the event's.
    List<Sprite> boxBg;
    Ref<Node> goldBoxIma;
    Ref<Node> huodongTip;
    Ref<Node> normalTip;
    /// The preview of the event card.
    Ref<Node> uiHuodong;
    Ref<ItemUpgrade> itemHuodong;
    /// The preview's card has been filled.
    bool updateCard = false;
    /// The card the event preview shows.
    static constexpr int kEventCard = 34;

    // The sale.
    /// One cell an offer, at most one for each row of the sale table.
    List<Ref<ItemSale>> itemSales;
    Ref<Node> gridSale;
    /// The sale's countdown.
    Ref<MyText> refresh;
    /// Takes the touches while a bought bundle flies.
    Ref<Node> shopGray;

    /// Reads the boxes' stored state into the class-wide one: at every world start and every opening. A time is read
    /// only while its box is not ready. A stored date that cannot be read counts as none: both boxes start again.
    static void InitTimes();

    /// Prepares the page each time it is shown.
    void Open();
    /// Opens at the sale, the bottom of the scroll.
    void OpenToSale();
    /// Opens at the gem goods.
    void OpenToBuyDiamond();
    /// Shows a card as the player holds it; nothing without a card face.
    static void LoadUpgradeItem(Ref<ItemUpgrade> item, int cardId);
    void OpenToTop() {}
    void BtnClose();

    void BtnGoldBox();
    /// Asks for an advertisement; the box opens when it has been watched.
    void BtnWatch();
    void WatchAdCallBack(bool success);
    /// Enables the box buttons by what the player may take and pay; nothing while the page is inactive.
    void UpdateBtnState();
    /// Whether a box is free to take.
    bool RedShop() const;
    /// The tutorial's step that makes the gold box free at once.
    void GuideFree();

    /// Rolls one box of row `boxType` and delivers it; a `rewardType` of -1 has the kind rolled too.
    void GetRewardTypeRandom(int boxType, int rewardType);
    /// An index picked by weight; 0, logged, when nothing weighs anything.
    static int GetWeight(const List<int>& weights);
    /// Keeps, in order, the cards that can be given now: shown ones whose farm is open. Both lists are replaced.
    static void GetCanGetCard(List<int>& cardId, List<int>& cardIdWeight);

    void BtnOpenHuodong();
    void BtnHiddenHuodong();

    /// Starts the reveal of an opened box: cards with their experience when `coinOrDiamond` is -1, else `num` coins
    /// (0) or gems (1). `boxType` picks the box's look.
    void BoxShow(int boxType, List<int> cardList, List<int> expList, int coinOrDiamond, double num);

    // The sale.
    void ShowNewShop();
    /// Fills the cells, drawing new offers when none are stored.
    void UpdateNewShop();
    /// Buys the offer of cell `count`.
    void BuySale(int count);
    /// Once a frame while the page is shown: a new sale once the countdown has run out.
    void UpdateSale();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetGoldLayout();
    void UpdateCountdowns();
    void TakeGoldBox();
    static void OpenCards(int boxType);
    void SceneReward(int rewardType, double amount);
    void FlySale(int count, int rewardType);
    /// Prepares the box reveal, once.
    void InitCardList();
};

}  // namespace fm
