/*
 * Drives the page system with small pages built from the library text below, in a bare scene that
 * holds just a UI pool. A test shows a page with ShowPage, fetches the live object with GetPage,
 * and then works it either by direct calls or by script commands given to Do, such as taps and
 * waits. Stall records the frame of each purchase, which lets the tests tell how often and when
 * its buttons fired. The waits matter: pages and panels take part of a second to slide, and
 * several tests act in the middle of that.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/UIUtility.h"
#include "foundation/ui/behaviours/Animation_MoveX.h"
#include "foundation/ui/behaviours/Animation_Tween_Color.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "state/GameManager.h"
#include "state/config/GameDataManager.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// The rect StallTab inside Stall is the placeholder where the sub panel of the same name is put.
// Cover has no such rect, which the test of missing parts relies on. The buy button lies 300 above
// the centre, which scripts reach as 270,330, because one tap unit covers two layout units.
constexpr const char* kPages = R"(<library>
  <asset name="Stall"><rect anchor="fill"><backdrop/>
    <button name="buy" at="0 300"/><button name="more"/><button name="back" at="0 -300"/>
    <label name="title" size="900 100" at="0 600"/>
    <rect name="StallTab" at="0 -600"/>
    <column name="rows"><rect name="row" active="false"/></column>
  </rect></asset>
  <asset name="StallTab"><rect><Image/></rect></asset>
  <asset name="Cover"><rect anchor="fill"><backdrop/><button name="lid" at="0 700"/></rect></asset>
  <asset name="Trinkets"><rect anchor="fill">
    <rect name="edge" anchor="left" size="0"/>
    <rect name="drawer" size="200" pos="-640 0 0" active="false"><Image/><Animation_MoveX anchor="edge"/></rect>
    <rect name="pulse" at="0 400"><Image/><Animation_Tween_Color start="false"/></rect>
    <pressable name="tiny" size="20"><ExtendButtonArea width="300" height="300"/></pressable>
  </rect></asset>
</library>)";

// The using lines make these VoUIPage members callable from the tests.
struct TestPage : VoUIPage {
    TestPage(UIType type, const char* path) : VoUIPage(type, UIMode::NeedBack, UICollider::None) { uiPath = path; }
    using VoUIPage::Find;
    using VoUIPage::GetCellItem;
    using VoUIPage::GetCellItemCount;
    using VoUIPage::HideAllCellItem;
};

struct Stall : TestPage {
    Stall() : TestPage(UIType::Normal, "Pages/Stall") {
        BindSubPanel(0, std::make_shared<TestPage>(UIType::SubPanel, "Pages/StallTab"));
    }

    void InitEventListener() override {
        // Adding the same handler to a button twice must not double it: the tests count one
        // purchase for one tap.
        for (int twice = 0; twice < 2; ++twice) AddUIEventListener(Find<MyButton>("buy"), {this, &Stall::Buy});
        // The last argument makes the button repeat while it is held.
        AddUIEventListener(Find<MyButton>("more"), {this, &Stall::Buy}, true);
        AddUIEventListener(Find<MyButton>("back"), {this, &Stall::Hide});
    }
    void Buy() { boughtOnFrames.push_back(Time::Frame()); }

    List<std::int64_t> boughtOnFrames;
};

struct Cover : TestPage {
    Cover() : TestPage(UIType::Normal, "Pages/Cover") {}
};

struct Trinkets : TestPage {
    Trinkets() : TestPage(UIType::Fixed, "Pages/Trinkets") {}
};

class PagesTest : public GameTest {
protected:
    PagesTest() {
        WriteAsset("Pages/all.lib.xml", kPages);
        WriteAsset(
            "worlds/bare.xml",
            R"(<scene><node name="UIPool"><Pool name="UI" folders="Pages, Prefabs/UI/UIPanel"/></node></scene>)");
        GameDataManager::Instance().Init();
        Do("scene bare");
    }

    template <class Page>
    Ref<Page> Open(int tab = VoUIPage::kNoTab) {
        // The wait lets the page finish sliding in, so tests that care about the slide itself call
        // ShowPage directly.
        VoUIPage::ShowPage<Page>(tab);
        RunSeconds(0.4);
        return VoUIPage::GetPage<Page>();
    }
};

TEST_F(PagesTest, PagesSlideInStackAndStepBack) {
    VoUIPage::ShowPage<Stall>(0);
    const Ref<Stall> stall = VoUIPage::GetPage<Stall>();
    EXPECT_EQ(stall->rect->AnchoredPosition(), Vec2(0, 250));
    RunSeconds(0.4);
    EXPECT_EQ(stall->rect->AnchoredPosition(), Vec2{});
    // The outer StallTab is the placeholder in the prefab, the inner one the sub panel placed in
    // it.
    Do("expect visible NormalRoot/Stall/StallTab/StallTab");

    VoUIPage::ClosePage(stall->subPanels.At(0).get());
    Open<Cover>();
    // Cover now lies over Stall, so buy cannot be tapped until ClosePage steps back.
    Do("expect fails tap buy");
    VoUIPage::ClosePage();
    Do("wait 0.4\ntap buy\ntap back\nwait 0.4\nexpect not visible buy");
    EXPECT_EQ(stall->boughtOnFrames.Count(), 1);

    Scenes::Load("bare");
    // Loading a scene empties the Ref held here as well as the page list.
    EXPECT_FALSE(stall || VoUIPage::GetPage<Stall>());
    Open<Cover>();
    VoUIPage::ClosePage();
    EXPECT_TRUE(VoUIPage::GetPage<Cover>()->isActive()) << "the old scene's pages are not there to go back to";
}

TEST_F(PagesTest, WhatIsClosingSwallowsTouchesUntilItIsShownAgain) {
    const Ref<Stall> stall = Open<Stall>();
    stall->Hide();
    // Taps by position, because a tap by name could fail for a page on its way out. The touch must
    // land on the closing page and do nothing.
    Do("tap 270,330");
    EXPECT_TRUE(stall->boughtOnFrames.empty());
    Open<Stall>();
    Do("tap 270,330");
    EXPECT_EQ(stall->boughtOnFrames.Count(), 1) << "and the hide that was cut short never lands";

    UIUtility::Close(stall->gameObject);
    Do("tap 270,330\nwait 0.4\nexpect not visible buy");
    EXPECT_EQ(stall->boughtOnFrames.Count(), 1);

    stall->gameObject->SetLocalPosition({});
    UIUtility::Open(stall->gameObject);
    Do("wait 0.4");
    UIUtility::Close(stall->gameObject);
    Do("wait 0.1");
    UIUtility::Open(stall->gameObject);
    // The wait is longer than a whole close takes, so an earlier close that was still running
    // would have hidden the panel by now.
    Do("wait 0.5\ntap buy");
    EXPECT_EQ(stall->boughtOnFrames.Count(), 2) << "a panel opened again while it closes stays open";
}

TEST_F(PagesTest, AMissingTemplatePoolPlaceholderOrPageIsLoggedAndChangesNothing) {
    struct Lost : TestPage {
        Lost() : TestPage(UIType::Normal, "Prefabs/UI/UIPanel/Lost") {}
    };
    struct Orphan : TestPage {
        Orphan() : TestPage(UIType::Normal, "Pages/Cover") {
            BindSubPanel(0, std::make_shared<TestPage>(UIType::SubPanel, "Pages/StallTab"));
        }
    };
    VoUIPage::ShowPage<Lost>();
    EXPECT_FALSE(VoUIPage::GetPage<Lost>()->gameObject);
    // The error counts in this test add up from step to step, since nothing resets them.
    EXPECT_EQ(Log::ErrorCount(), 1);

    const Ref<Orphan> cover = Open<Orphan>(0);
    EXPECT_TRUE(cover->isActive());
    EXPECT_FALSE(cover->subPanels.At(0)->gameObject) << "it must not sit in itself or anywhere else";
    EXPECT_EQ(Log::ErrorCount(), 2);
    const VoUIPage* tab = cover->subPanels.At(0).get();
    // Slot 0 is taken, so the binding is refused and the first tab stays. This and the unknown
    // page name below log one error each.
    cover->BindSubPanel(0, std::make_shared<TestPage>(UIType::SubPanel, "Pages/Cover"));
    VoUIPage::ClosePage("Nothing");
    EXPECT_EQ(cover->subPanels.At(0).get(), tab);
    EXPECT_EQ(Log::ErrorCount(), 4);

    // Without the pool there is nothing to make a page from, yet the page object itself still
    // exists.
    Node::Find("UIPool")->DestroyNow();
    VoUIPage::ShowPage<Cover>();
    EXPECT_FALSE(VoUIPage::GetPage<Cover>()->gameObject);
    EXPECT_EQ(Log::ErrorCount(), 5);
}

TEST_F(PagesTest, AHeldButtonRepeatsFasterAndFasterAndATapFiresOnce) {
    const Ref<Stall> stall = Open<Stall>();
    Do("hold more 1.6");
    List<std::int64_t> waits;
    // Each entry is the number of frames between two purchases. The nine gaps add up to 46 frames,
    // and the hold has to last long enough for ten purchases.
    for (int i = 1; i < 10; ++i) waits.push_back(stall->boughtOnFrames[i] - stall->boughtOnFrames[i - 1]);
    EXPECT_EQ(waits, (List<std::int64_t>{13, 9, 7, 5, 4, 3, 2, 2, 1}));

    stall->boughtOnFrames.clear();
    // A quick press and its click must together buy once, not once for the press and again for the
    // click. The tap on the disabled buy button below adds nothing either.
    for (const PointerKind kind : {PointerKind::Down, PointerKind::Up, PointerKind::Click}) {
        Pointers::Send(stall->Find("more"), kind);
    }
    stall->Find<MyButton>("buy")->SetInteractable(false);
    Do("tap 270,330\nwait 1");
    EXPECT_EQ(stall->boughtOnFrames.Count(), 1);
}

TEST_F(PagesTest, CellsAreMadeOnceAndReused) {
    const Ref<Stall> stall = Open<Stall>();
    const Ref<Node> sample = stall->Find("row");
    // The second round needs fewer cells than the first: the third cell is kept but stays hidden,
    // so the count is still 3 while row2 cannot be found.
    for (const int count : {3, 2}) {
        stall->HideAllCellItem(sample);
        for (int i = 0; i < count; ++i) stall->GetCellItem<CellBase>(sample, i, sample->Parent());
    }
    EXPECT_EQ(stall->GetCellItemCount(sample), 3);
    EXPECT_TRUE(Node::Find("rows/row1") && !Node::Find("rows/row2"));
}

TEST_F(PagesTest, TextsFollowTheLanguageUnlessCodeHasWrittenThem) {
    const Ref<MyText> title = Open<Stall>()->Find<MyText>("title");
    title->SetText("1034", "2");
    const std::string english = title->Content();
    GameManager::currentLanguage.Set(Language::Korean);
    EXPECT_NE(title->Content(), english);
    EXPECT_NE(title->Content().find('2'), std::string::npos);

    // Text written directly breaks the link to the language, so the next change leaves it alone.
    title->SetContent("Sunny Acres");
    GameManager::currentLanguage.Set(Language::Japanese);
    EXPECT_EQ(title->Content(), "Sunny Acres");
    // The language changes once more after the text is gone, which must not touch the destroyed
    // node.
    title->node->DestroyNow();
    GameManager::currentLanguage.Set(Language::English);
}

TEST_F(PagesTest, ATipClosesTwoSecondsAfterTheLatest) {
    VoUIPage::ShowPage<TipUIPanel>("1034,77,88");
    Do("wait 1.5\nexpect text 77\nexpect not text 88");
    // Shown 1.5 seconds after the first tip, so 1.9 seconds later the first would have run out at
    // 3.4. The text is still there because the newer tip starts the two seconds again.
    VoUIPage::ShowPage<TipUIPanel>("1034,99");
    Do("wait 1.9\nexpect text 99\nwait 0.5\nexpect not visible tipTxt");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PagesTest, SmallBehavioursSlidePulseAndWidenTheirNodes) {
    const Ref<Trinkets> page = Open<Trinkets>();
    const Ref<Animation_MoveX> drawer = page->Find<Animation_MoveX>("drawer");
    const Ref<Animation_Tween_Color> pulse = page->Find<Animation_Tween_Color>("pulse");
    int taps = 0;
    page->Find<MyButton>("tiny")->AddBtnEvent({page, [&] { ++taps; }});

    drawer->Come();
    pulse->Set(true);
    // The tap lands 50 tap units right of the centre, which is 100 layout units. That is outside
    // the button, 20 wide, but inside its 300 wide touch area, which reaches 150 to each side.
    Do("tap 320,480\nwait 1.4");
    EXPECT_EQ(taps, 1);
    // The edge is at -540, half of 1080 to the left, and the drawer comes to rest half its width
    // of 200 inside it.
    EXPECT_EQ(drawer->node->LocalPosition().x, -440);
    EXPECT_LT(page->Find<Image>("pulse")->color.r, 0.6f);

    drawer->Back();
    pulse->Set(false);
    RunSeconds(0.2);
    EXPECT_FALSE(drawer->node->IsActive());
    EXPECT_EQ(page->Find<Image>("pulse")->color, kWhite);
}

}  // namespace
}  // namespace fm
