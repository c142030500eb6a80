/*
 * Operates a slider, a toggle, a dropdown and a button bound from markup through simulated taps.
 * Handlers collect the reported values in lists, so the checks also catch a change that is
 * reported twice or not at all.
 */
#include "UiTest.h"
#include "engine/scene/Schema.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Pointers.h"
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
    // 125 of 400 is 3.125 on a scale of 10, rounded to 3, so the fill ends at -200 + 120.
    EXPECT_TRUE(IsAt("fill", {{-200, -20}, {-80, 20}}));
    Move({500, 300});
    Release({500, 300});
    EXPECT_TRUE(IsAt("handle", {{170, -30}, {230, 30}}));
    slider.SetValue(NAN);
    // Holding and releasing at the end repeats no 10, and a value that is not a number becomes the
    // minimum.
    EXPECT_EQ(seen, (List<float>{3, 10, 0}));
}

struct Rating : Component {
    // The markup refers to the method by this name, so it has to be described before a template
    // can bind it.
    static void Describe(Schema& schema) { schema.Method("Rate", &Rating::Rate); }
    void Rate(int count) { stars = count; }
    int stars = 0;
};

TEST_F(WidgetsTest, AClonedButtonCallsTheMethodBoundInItsOwnCopy) {
    ComponentType::Register<Rating>();
    Show("<rect name='card'><Rating/><rect><Image/><Button onClick='Rate(3)'/></rect></rect>");
    // The copy lies exactly over the original and, as the later sibling, takes the tap.
    const Ref<Node> copy = Get("card").node->Clone(canvas);
    Tap({0, 0});
    EXPECT_EQ(copy->Get<Rating>()->stars, 3);
    EXPECT_EQ(Get<Rating>("card").stars, 0);
}

TEST_F(WidgetsTest, AToggleFlipsAndShowsItsState) {
    Show("<rect name='toggle'><Image/><Toggle on='true'/><rect name='whenOn'/><rect name='whenOff'/></rect>");
    List<int> seen;
    Get<Toggle>("toggle").onValueChanged.Add(canvas, [&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(Get("whenOff").node->IsActive());
    Tap({0, 0});
    EXPECT_FALSE(Get("whenOn").node->IsActive());
    Tap({0, 0});
    // The initial state given in the markup is not reported.
    EXPECT_EQ(seen, (List<int>{0, 1}));
}

TEST_F(WidgetsTest, ADropdownOpensInFrontAndOnTheScreen) {
    // The setup works against the list: the dropdown clips to its own rectangle, a later image
    // covers the bottom of the screen, and three items of 100 below y = -850 would end at -1150.
    Show(R"(<rect name='drop' size='400 100' at='0 -800'><Image/><Clip/><Dropdown options='Oats, Rye, Corn'/>
              <rect name='label' anchor='fill'><Text/></rect>
              <rect name='list' anchor='bottom-fill' pivot='0.5 1' active='false'><ColumnLayout fit='height'/>
                <rect name='item' anchor='top-fill'><Image/><Toggle/><rect anchor='fill'><Text/></rect></rect>
              </rect>
            </rect>
            <rect anchor='bottom-fill'><Image/></rect>)");
    Dropdown& dropdown = Get<Dropdown>("drop");
    List<int> seen;
    dropdown.onValueChanged.Add(canvas, [&](int index) { seen.push_back(index); });
    Tap({0, -800});
    // The list is shifted up to end at the screen's edge, -960, so its last item begins at -860.
    EXPECT_TRUE(IsAt("item2", {{-200, -960}, {200, -860}}));
    EXPECT_TRUE(Get<Toggle>("item0").IsOn());
    Tap({0, -900});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Get<Text>("label").Content(), "Corn");

    Tap({0, -800});
    // A tap elsewhere closes the list without a choice.
    Tap({0, 0});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap({0, -800});
    dropdown.node->SetActive(false);
    // Switching the dropdown off while open must leave nothing behind that would catch touches.
    EXPECT_FALSE(Pointers::UiAt(Pixels({0, 0})));
    EXPECT_EQ(seen, List<int>{2});
}

}  // namespace
}  // namespace fm
