#include "UiTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace fm {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, ASliderFollowsThePointerWithinItsRange) {
    Show(R"(<rect name='slider' size='400 40'><Image/><Slider max='10' wholeNumbers='true'/>
              <rect name='fill' anchor='fill'/><rect name='handle' size='60'/></rect>)");
    Slider& slider = Get<Slider>("slider");
    List<float> seen;
    slider.onValueChanged.Add(canvas, [&](float value) { seen.push_back(value); });
    Press({-75, 0});
    EXPECT_TRUE(IsAt("fill", {{-200, -20}, {-80, 20}}));
    Move({500, 300});
    Release({500, 300});
    EXPECT_TRUE(IsAt("handle", {{170, -30}, {230, 30}}));
    slider.SetValue(NAN);
    EXPECT_EQ(seen, (List<float>{3, 10, 0}));
}

TEST_F(WidgetsTest, AToggleFlipsAndShowsItsState) {
    Show("<rect name='toggle'><Image/><Toggle on='true'/><rect name='whenOn'/><rect name='whenOff'/></rect>");
    List<int> seen;
    Get<Toggle>("toggle").onValueChanged.Add(canvas, [&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(Get("whenOff").node->IsActive());
    Tap({0, 0});
    EXPECT_FALSE(Get("whenOn").node->IsActive());
    Tap({0, 0});
    EXPECT_EQ(seen, (List<int>{0, 1}));
}

}  // namespace
}  // namespace fm
