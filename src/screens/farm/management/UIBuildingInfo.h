#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "state/config/Table.h"
#include "state/config/records/ShopConfigs.h"

namespace fm {

class Image;
class ItemBuildInfo;
class ItemCommon;
class ItemReport;
class MyButton;
class MyText;
class Slider;

/// The farm office: a popup of the main screen with four pages. 0 lists the farms to buy, 1 sells advertising
/// campaigns that bring cars sooner, 2 builds the world's decorations, and 3 reports how traffic and each farm are
/// doing. Its rows and cards are made the first time their page shows and kept for the world's life.
class UIBuildingInfo : public Component {
public:
    enum Page { kBuild = 0, kAd = 1, kCommon = 2, kReport = 3, kPageCount = 4 };

    /// The state pictures of the report: good, normal, bad.
    enum class Mood { Good = 0, Normal = 1, Bad = 2 };

    /// The report's traffic figures, each 0 when its divisor is.
    struct Traffic {
        /// Cars a minute.
        double arrivals = 0;
        /// Check-ins a minute, per open channel.
        double checkIn = 0;
        /// Customers queued at the gate, per open channel.
        int queue = 0;
        /// The share of places taken, in percent.
        double occupancy = 0;
    };

    /// The best and the weakest of the open farms by income.
    struct Ranking {
        int best = -1;
        int weakest = 0;
    };

    static void Describe(Schema& schema);

    /// The campaign that runs now, -1 for none. The main screen ends it.
    static inline int hasBuyId = -1;
    static constexpr const char* kHasBuyAdIdKey = "Game_HasBuyAdId";

    List<Ref<Node>> pages;
    List<Ref<Image>> colorImage;
    List<Ref<MyText>> colorText;
    Ref<MyButton> btnClose, btnBuild, btnAd, btnCommon, btnReport;

    // Page 0.
    Ref<Node> gridBuild;
    Ref<Node> itemBuildInfo;
    List<Ref<ItemBuildInfo>> itemsBuild;

    /// The tabs that are not chosen, and the chosen tab's words.
    Color blue{0.37254903f, 0.49019608f, 0.8235294f, 1};
    Ref<Node> redPointBuild, redPointAd, redCommon;

    // Page 1.
    Ref<MyText> adType;
    /// How full the farms' queues are; it is written whatever page shows.
    Ref<MyText> farmProgress;
    Ref<MyButton> btnAd0, btnAd1, btnAd2, btnAd3, btnBuy;
    Ref<MyText> need;
    Ref<Node> fx_dianji_ui;
    Ref<MyText> addCustomer, addTime, timeMini, addMini;
    Ref<Slider> progress;
    Ref<Node> curTypeNode;
    Ref<MyText> curType;
    List<Ref<Node>> selectIma;
    /// The campaigns, by position.
    Table<AdActivityConfig> config;

    // Page 2.
    Ref<Slider> progressCommon;
    Ref<MyText> progressCommonText;
    /// The building materials held.
    List<Ref<MyText>> haveNumber;
    Ref<Node> gridCommon;
    Ref<Node> scrollCommon;
    Ref<Node> itemCommon;
    List<Ref<ItemCommon>> itemCommons;

    // Page 3.
    Ref<MyText> saleMin;
    /// Entry 2 belongs to the queue and 3 to the car park; the first two keep their pictures.
    List<Ref<Image>> state;
    List<Ref<MyText>> stateDes;
    Ref<Node> itemReport;
    Ref<Node> gridReport;
    List<Ref<ItemReport>> itemReports;
    List<Sprite> stateSpr;

    /// The campaign shown on page 1.
    int selectId = 1;
    /// Seconds since the queue load was last written.
    float count = 0;

    /// Opens the window with the main screen's animation, on that page; another number keeps the page shown last.
    void Open(int tab);
    /// Closes the window.
    void BtnClose();
    /// The page tabs: build list, campaigns, decorations and report.
    void BtnBuild() { SetPage(kBuild); }
    void BtnAd() { SetPage(kAd); }
    void BtnCommon() { SetPage(kCommon); }
    void BtnReport() { SetPage(kReport); }
    /// Shows one page with its tab coloured as chosen, and fills it; a number past the pages does nothing.
    void SetPage(int page);
    /// Fills one page.
    void UpdatePage(int page);
    /// Refreshes the pages that show, so that prices follow the balance. Nothing while closed.
    void UpdateUI();
    /// The tabs' red dots: a farm to build, a campaign to buy, a decoration to make.
    void UpdateRedPoint();
    /// The decoration materials in stock, and the queue's load.
    void UpdateHave();

    /// Chooses a campaign; the second also moves the tutorial on.
    void BtnAd0() { SelectAd(0); }
    void BtnAd1();
    void BtnAd2() { SelectAd(2); }
    void BtnAd3() { SelectAd(3); }
    /// Buys the chosen campaign with coins.
    void BtnBuy();
    /// The campaign page. Also called when a campaign ends.
    void UpdateAdDes();
    /// Does nothing; nothing calls it.
    void ToCommonIndex(int /*index*/) {}

    /// Fills the decorations page, making its cards for this world once.
    void UpdateCommon();
    /// Fills the report: income, traffic with its moods, and the farms ranked by income.
    void UpdateReport();

    /// The campaign at that position, or null.
    Ptr<const AdActivityConfig> AdRow(int position) const;
    /// What a campaign costs now: minutes of the world's income.
    static double AdPrice(const AdActivityConfig& row);

    // The report's rules.
    static Traffic ReadTraffic();
    /// How a queue of that length, and a car park so full in percent, look: good, fair or bad. The finance tab of
    /// the older management page judges them alike.
    static Mood QueueMood(double queue);
    static Mood OccupancyMood(double occupancy);
    /// Over farm ids 0 to the number of open farms less 1.
    static Ranking RankFarms(const List<double>& incomes);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SelectAd(int id);
    void UpdateBuildList();
    void WriteFarmProgress();
    void UpdateReportItem();
    void ShowMood(int index, Mood mood);
};

}  // namespace fm
