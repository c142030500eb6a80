#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "support/GameTest.h"
#include "support/ScreenBox.h"

namespace fm {
namespace {

using Box = ScreenBox;

struct Shape {
    int width, height;
};

/// The main screen with every button, countdown and red dot on it at once, the task tip and the race's offer too, at
/// each shape of phone and in each language: all of it on the screen, nothing covering anything else, and the middle
/// left to the farm.
class BusyMainScreenTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.engine.locale = GetParam();
        options.strictText = true;
        Reopen();
        Do("ready\nbusy");
        // A task to claim brings the tip in over the bar.
        TaskMgr::Instance().currentState = TaskMgr::kClaimable;
        const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
        main->UpdateTaskTipProgress();
        // The daily button's wiggle tilts the box of its label past the edge now and then, though not its letters.
        main->btnLoginEvery->Stop();
        Do("wait 2");
    }

    /// The main screen's buttons that a touch can press, and its texts that show.
    void Read(std::vector<Box>& buttons, std::vector<Box>& texts) {
        const Json screen = Do("screen");
        const auto collect = [](const Json& list, std::vector<Box>& into) {
            for (const Json& entry : *list.As<Json::Items>()) {
                const std::string& path = *entry.Find("path")->As<std::string>();
                const bool ofTheScreen = path.find("MainMenuPanel/buttons/") != std::string::npos ||
                                         path.find("MainMenuPanel/race/") != std::string::npos;
                if (!ofTheScreen) continue;
                const auto& rect = *entry.Find("rect")->As<Json::Items>();
                into.push_back(
                    {path, JsonNumber(rect[0]), JsonNumber(rect[1]), JsonNumber(rect[2]), JsonNumber(rect[3])});
            }
        };
        collect(*screen.Find("buttons"), buttons);
        collect(*screen.Find("texts"), texts);
    }
};

TEST_P(BusyMainScreenTest, EverythingFitsAndLeavesTheFarmInView) {
    for (const Shape shape : {Shape{540, 960}, Shape{720, 960}, Shape{540, 1170}, Shape{540, 1260}}) {
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(size);
        Do("size " + size + "\nwait 1");
        std::vector<Box> buttons, texts;
        Read(buttons, texts);
        // Both edges, the top and the bottom bar; the recommended offer stands in the no-ads button's place.
        EXPECT_GE(buttons.size(), 25u);
        for (const char* end : {"/taskTipObj/BtnTaskTip", "/race/btnMatch"}) {
            const auto has = [end](const Box& box) { return box.path.ends_with(end); };
            EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), has)) << end << " is not there to check";
        }

        // The farm: the middle half of the width, from under the top rows to above the bottom bar.
        const Box farm{"farm", shape.width * 0.25, shape.height * 0.4, shape.width * 0.5, shape.height * 0.35};
        std::vector<Box> all = buttons;
        all.insert(all.end(), texts.begin(), texts.end());
        for (const Box& box : all) {
            EXPECT_TRUE(box.Within(shape.width, shape.height)) << box.path << " runs off the screen";
            EXPECT_FALSE(box.Overlaps(farm)) << box.path << " covers the farm";
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const Box& a = all[i];
                const Box& b = all[j];
                if (a.IsIn(b) || b.IsIn(a)) continue;
                EXPECT_FALSE(a.Overlaps(b)) << a.path << " and " << b.path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BusyMainScreenTest, testing::Values("en_US", "zh_CN", "zh_TW", "ja_JP", "ko_KR"));

}  // namespace
}  // namespace fm
