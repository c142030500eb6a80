/*
 * Opens the boost pages one by one and then shows all the offers and countdowns together, once for
 * each of five languages. Texts are held to strict rules by an option set before the game starts,
 * and overlaps are found by comparing the rectangles that the screen command reports. Pictures are
 * saved along the way.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boosts/VipChannelEvent.h"
#include "shop/boosts/VipTradeEvent.h"
#include "shop/boosts/VipTrainEvent.h"
#include "shop/offers/UIFastBuild.h"
#include "state/IGame.h"
#include "support/GameTest.h"
#include "support/ScreenBox.h"

namespace fm {
namespace {

using Box = ScreenBox;

/// The pages of the boosts, and the main screen with every offer and countdown on it, in each language: every text
/// fits, and nothing on the screen covers anything else.
class BoostPagesTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // The options have to be set before Reopen, which starts the game again with them. The panel
    // is taken last, from the new game.
    void SetUp() override {
        options.engine.locale = GetParam();
        options.strictText = true;
        Reopen();
        Do("put pref Game_FarmBuilding_1 1\nready");
        main = UIMainMenuPanel::Current();
    }
    /// A picture for the eye, when a folder is given.
    void Shot(const std::string& name) {
        // Without the variable the picture goes to the test's own folder, so the shot is taken
        // either way. The language in the name keeps the runs from writing over each other.
        const char* folder = std::getenv("FM_BOOST_SHOTS");
        const std::string dir = folder ? std::string(folder) : tempDir;
        Do("shot " + dir + "/" + name + "-" + GetParam() + ".png");
    }
    std::vector<Box> Buttons() {
        std::vector<Box> boxes;
        const Json screen = Do("screen");
        for (const Json& entry : *screen.Find("buttons")->As<Json::Items>()) {
            const std::string& path = *entry.Find("path")->As<std::string>();
            // Buttons outside the main panel are left out, so they cannot count as overlapping it.
            if (path.find("MainMenuPanel") == std::string::npos) continue;
            const auto& rect = *entry.Find("rect")->As<Json::Items>();
            boxes.push_back({path, JsonNumber(rect[0]), JsonNumber(rect[1]), JsonNumber(rect[2]), JsonNumber(rect[3])});
        }
        return boxes;
    }

    Ref<UIMainMenuPanel> main;
};

// Makes no comparison of its own and relies on strictText from SetUp. Each page is closed before
// the next one opens, so a picture shows one page alone.
TEST_P(BoostPagesTest, ThePagesFit) {
    VipChannelEvent::showVipChannelPanel.Raise();
    Do("wait 1");
    Shot("channel");
    Do("tap noThanksBtn\nwait 1");
    VipTradeEvent::showVipTradePanel.Raise();
    Do("wait 1");
    Shot("trade");
    Do("tap noThanksBtn\nwait 1");
    VipTrainEvent::showVipTrainPanel.Raise();
    Do("wait 1");
    Shot("train");
    Do("tap noThanksBtn\nwait 1");
    main->BtnStock();
    Do("wait 1");
    Shot("stock");
    Do("tap btnClose\nwait 1");
    main->uiFastBuild->OpenUI(1);
    Do("wait 1");
    Shot("fastbuild");
}

TEST_P(BoostPagesTest, EveryOfferAndCountdownAtOnceLeavesTheScreenTidy) {
    for (const char* name : {"btnDouble", "timeBoxNode", "vipChannelBtn", "vipTradeBtn", "vipTrainBtn", "btnStock"}) {
        // Offers that are not due are inactive, so the search has to include inactive nodes.
        // Switching them on by hand saves waiting for each one's time.
        Node::FindEvenInactive("MainMenuPanel/buttons")->Descendant(name)->SetActive(true);
    }
    // Forty and twenty seconds are far more than the two waited below, so no offer runs out before
    // the buttons are read.
    main->countChanne = main->countTrade = main->countTrain = 40;
    main->countStock = 20;
    UIMainMenuPanel::managerFlow = 120;
    main->VipArrive();
    main->ChannelWatchSuccess();
    main->TradeWatchSuccess();
    main->StockWatchSuccess();
    Do("wait 2");
    Shot("everything");
    const std::vector<Box> boxes = Buttons();
    // Guards the loops below, which would pass without comparing anything if no buttons were
    // found.
    EXPECT_GE(boxes.size(), 15u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 compares each pair once and no button with itself: 15 buttons make 15
        // * 14 / 2 = 105 pairs.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].path << " and " << boxes[j].path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BoostPagesTest, testing::Values("en_US", "zh_CN", "zh_TW", "ja_JP", "ko_KR"));

}  // namespace
}  // namespace fm
