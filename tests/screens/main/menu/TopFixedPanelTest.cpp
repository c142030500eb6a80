#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/store/ShopEvent.h"
#include "state/Data.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class TopFixedPanelTest : public GameTest {
protected:
    TopFixedPanelTest() {
        // The main screen works the income out again a second after the world starts, which ends any count; let
        // that pass, so that the counts below run to their ends.
        Do("ready\nwait 1.5");
        // The main menu shows it with its view model; any data will do here.
        VoUIPage::ShowPage<TopFixedPanel>(PageData("menu"));
        bar = VoUIPage::GetPage<TopFixedPanel>();
        Do("wait 0.1");
    }
    ~TopFixedPanelTest() override { UIGuide::isGuide = false; }

    std::string Income() const { return bar->saleNum->Content(); }
    /// The shown income below a million, as a number.
    double IncomeValue() const {
        std::string digits = Income();
        std::erase(digits, ',');
        return std::stod(digits);
    }
    float BoxScale() const { return bar->saleSpeedContent->node->LocalScale().x; }

    Ref<TopFixedPanel> bar;
};

TEST_F(TopFixedPanelTest, TheBalancesFollowTheirValuesAndThePillsGrowWithThem) {
    Do("expect label totalCoinNumTxt == 600\nexpect label totalGemNumTxt == 0");
    const float narrow = bar->coinContent->Width();
    Do("grant coins 1250000\ngrant gems 12\nwait 0.1");
    Do("expect label totalCoinNumTxt == 1.25M\nexpect label totalGemNumTxt == 12\nexpect fits");
    EXPECT_GT(bar->coinContent->Width(), narrow);
    Do("grant coins -1250000\nwait 0.1\nexpect label totalCoinNumTxt == 600");
}

TEST_F(TopFixedPanelTest, ARiseCountsUpInGreenAndAFallIsShownAtOnce) {
    bar->UpdateSaleTween(100, 1000);
    Do("wait 0.2");
    EXPECT_EQ(bar->saleNum->color, TopFixedPanel::kRiseColor);
    EXPECT_FLOAT_EQ(BoxScale(), TopFixedPanel::kCountScale);
    Do("wait 0.3");
    EXPECT_NEAR(IncomeValue(), 550, 40) << "evenly";
    Do("wait 0.6");
    EXPECT_EQ(Income(), "1,000");
    EXPECT_EQ(bar->saleNum->color, kWhite);
    EXPECT_FLOAT_EQ(BoxScale(), 1);

    // A second rise takes over from where it is told to start; a fall ends a count at once.
    bar->UpdateSaleTween(1000, 3000);
    Do("wait 0.5");
    bar->UpdateSaleTween(1000, 5000);
    Do("wait 0.1");
    EXPECT_LT(IncomeValue(), 2000) << "not from the 2,000 that was shown";
    Data::saleMin = 700;
    bar->UpdateSale();
    EXPECT_EQ(Income(), "700");
    EXPECT_EQ(bar->saleNum->color, kWhite);
    EXPECT_FLOAT_EQ(BoxScale(), 1);
    Do("wait 1.2");
    EXPECT_EQ(Income(), "700");

    // A fall just after a rise, while the box is still growing, leaves it at its rest.
    bar->UpdateSaleTween(700, 900);
    Do("wait 0.04");
    bar->UpdateSale();
    Do("wait 0.2");
    EXPECT_FLOAT_EQ(BoxScale(), 1);
}

TEST_F(TopFixedPanelTest, ANumberCountStartsAtOnceWhateverItsDelay) {
    int started = 0;
    int ended = 0;
    TopFixedPanel::TextNum(
        bar->saleNum, 0, 100, 1, 2, [&] { ++started; }, [&] { ++ended; }, " coins");
    Do("wait 0.5");
    EXPECT_EQ(started, 1);
    EXPECT_NE(Income(), "0 coins");
    Do("wait 0.6");
    EXPECT_EQ(Income(), "100 coins");
    EXPECT_EQ(ended, 1);
}

TEST_F(TopFixedPanelTest, TheButtonsDoNothingDuringTheTutorial) {
    List<ShopPanelTab> asked;
    const Subscription listening =
        ShopEvent::showShopPanel.Add(Owner::WholeRun(), [&](ShopPanelTab tab) { asked.push_back(tab); });
    UIGuide::isGuide = true;
    Do("tap coinAddBtn\ntap gemAddBtn\ntap btnInfo");
    EXPECT_TRUE(asked.empty());
    UIGuide::isGuide = false;
    Do("tap coinAddBtn");
    EXPECT_EQ(asked, List<ShopPanelTab>{ShopPanelTab::Coin});
    listening.Cancel();
}

}  // namespace
}  // namespace fm
