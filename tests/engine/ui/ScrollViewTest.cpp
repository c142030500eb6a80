/*
 * Drives a scroll view by drag, wheel and code and reads how far its content has moved. The ten
 * rows are 2000 high in a view of 600, so the scroll runs from 0 at the top to 1400 at the end.
 * RunSeconds gives glides and springs time to settle before a check.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace fm {
namespace {

/// Ten buttons of 200 in a view of 600.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Show(R"(<rect name='view' size='600'><ScrollView/>
                  <rect name='content' anchor='top-fill'><ColumnLayout fit='height'/>
                    <repeat count='10'><rect name='row${i}' size='200'><Image/><Button/></rect></repeat>
                  </rect>
                  <rect name='short' anchor='top-fill' at='0 300' active='false'/>
                </rect>)");
    }

    ScrollView& View() const { return Get<ScrollView>("view"); }
    float Scrolled() const { return View().content->AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonAndGlidesOn) {
    int clicks = 0;
    Get<Button>("row1").onClick.Add(canvas, [&] { ++clicks; });
    Press({0, 0});
    // A slip of 8 units is still a click and not a drag.
    Release({0, 8});
    EXPECT_EQ(clicks, 1);

    Press({0, 0});
    for (const float y : {30.0f, 60.0f, 90.0f}) Move({y / 10, y});
    EXPECT_FALSE(Get<Button>("row1").IsPressed());
    // The row follows the full 90 upwards, and the sideways part of the movement is ignored.
    EXPECT_TRUE(IsAt("row1", {{-100, -10}, {100, 190}}));
    Release({0, 120});
    RunSeconds(3);
    const float rest = Scrolled();
    EXPECT_GT(rest, 300);
    RunFrames();
    EXPECT_EQ(Scrolled(), rest);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ResistsAPullPastItsEndAndSpringsBack) {
    // At x = 250 the pointer is in the view but beside the rows, which end at 100.
    Press({250, 0});
    Move({250, -200});
    RunFrames(10);
    // A pull of 200 past the top shows as about 93.
    EXPECT_NEAR(Scrolled(), -93, 5);
    Move({250, 50});
    // Measured from the press point: the resistance met before leaves no offset behind.
    EXPECT_NEAR(Scrolled(), 50, 0.1f);
    Move({250, -200});
    Release({250, -200});
    RunSeconds(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

TEST_F(ScrollViewTest, TheWheelAndCodeStayWithinTheEnds) {
    // The wheel acts on what is under the pointer, so the pointer has to be over the view first.
    InputFeed::PointerMove(Pixels({0, 0}));
    InputFeed::Wheel(-50);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 1400, 0.1f);
    EXPECT_NEAR(View().Position().y, 1, 0.001f);

    Get("row9").node->SetActive(false);
    View().SetPosition({0, 1});
    // Nine rows leave 1800 - 600. No frame runs in between, so setting the position must already
    // count the hidden row.
    EXPECT_NEAR(Scrolled(), 1200, 0.1f);

    View().content = &Get("short");
    RunSeconds(1);
    // The new content is shorter than the view and starts 300 off, so it has to return to the top.
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

}  // namespace
}  // namespace fm
