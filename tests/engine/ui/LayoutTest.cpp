/*
 * Builds small canvases from markup and compares where their rectangles land with figures worked
 * out by hand. Show and RunFrames run frames so that layout settles before a check, while
 * Layout::Rebuild gives the result without one. Positions are canvas units from the middle with y
 * upwards, so a box with pivot 0.5 1 hangs down from 0.
 */
#include "UiTest.h"
#include "engine/text/Text.h"
#include "engine/ui/layout/Layout.h"

namespace fm {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, NestedGroupsFollowHidingResizingAndReordering) {
    Show(R"(<rect name='column' size='400' pivot='0.5 1'><ColumnLayout spacing='10' padding='20' fit='height'/>
              <rect name='back' anchor='fill'><LayoutItem ignore='true'/></rect>
              <rect name='row' anchor='top-fill'><RowLayout fit='height'/>
                <rect name='icon' size='60'/><rect name='bar' size='40'><LayoutItem flex='1'/></rect>
              </rect>
              <rect name='last'/>
            </rect>)");
    // The row is 400 less two paddings of 20, so 360 wide: the icon takes 60 and the flexible bar
    // the other 300. The bar is 40 high and centred in a row as high as the icon, 60.
    EXPECT_TRUE(IsAt("bar", {{-120, -70}, {180, -30}}));
    // The ignored back adds nothing to the column's height of 20 + 60 + 10 + 100 + 20, yet fills
    // it.
    EXPECT_TRUE(IsAt("back", {{-200, -210}, {200, 0}}));

    Get("icon").node->SetActive(false);
    RunFrames();
    EXPECT_TRUE(IsAt("bar", {{-180, -60}, {180, -20}}));
    EXPECT_TRUE(IsAt("last", {{-50, -170}, {50, -70}}));

    Get("last").node->SetSiblingIndex(0);
    RunFrames();
    EXPECT_TRUE(IsAt("last", {{-50, -120}, {50, -20}}));

    canvas->SetActive(false);
    Get("bar").SetHeight(200);
    // Works on a canvas that is switched off and without a frame: 20 + 100 + 10 + 200 + 20 is 350.
    Layout::Rebuild(*canvas);
    EXPECT_EQ(Get("column").Height(), 350);
}

TEST_F(LayoutTest, ATextThatGrowsWrapsAndPushesItsNeighbourOn) {
    Show(R"(<rect size='300' pivot='0.5 1'><ColumnLayout stretch='true'/>
              <rect name='text'><Text/><ContentFitter fit='height'/></rect><rect name='next'/></rect>)");
    Get<Text>("text").SetContent("Fresh eggs");
    RunFrames();
    const float line = Get("text").Height();
    Get<Text>("text").SetContent("Fresh eggs and sweet corn");
    RunFrames();
    EXPECT_NEAR(Get("text").Height(), 2 * line, line / 4);
    EXPECT_NEAR(Get("next").RectIn(*canvas).max.y, -Get("text").Height(), 0.05f);
}

TEST_F(LayoutTest, AGridBreaksItsLinesWhereItIsTold) {
    // Three cells and their gaps take 320 of the 400 and a fourth would need 430, so by default
    // cell3 opens the second line, at the left edge of a centred block. Two rows of four cells
    // make two columns; aligned left, the second starts at -200 + 110.
    const std::pair<std::string, Rect> cases[] = {
        {"", {{-160, -110}, {-60, -60}}},
        {"columns='2'", {{5, -110}, {105, -60}}},
        {"rows='2' align='top-left'", {{-90, -110}, {10, -60}}},
    };
    for (const auto& [attributes, expected] : cases) {
        Show("<rect name='grid' size='400' pivot='0.5 1'><GridLayout cell='100 50' spacing='10' fit='height' " +
             attributes + "/><repeat count='4'><rect name='cell${i}'/></repeat></rect>");
        EXPECT_TRUE(IsAt("cell3", expected)) << attributes;
        EXPECT_EQ(Get("grid").Height(), 110);
    }
}

TEST_F(LayoutTest, AWindowShrinksOnlyWhereItWouldNotFit) {
    Show("<rect name='window' size='1000 2000'><ScaleFitter margin='10'/></rect>");
    // Height decides: (1920 - 20) / 2000 is 0.95, where the width would allow 1.06. The taller
    // screen has room for both, and the scale stops at 1.
    EXPECT_TRUE(IsAt("window", {{-475, -950}, {475, 950}}));
    engine->SetScreenSize({900, 2100});
    RunFrames();
    EXPECT_TRUE(IsAt("window", {{-500, -1000}, {500, 1000}}));
}

}  // namespace
}  // namespace fm
