/*
 * Checks how Text breaks lines, aligns, shrinks, colours and picks fonts, mostly by reading the
 * glyph positions in its layout. GetLayout and IsClipped reflect the latest content, box and
 * settings without a frame being run, so a test can change a property and measure straight away.
 * In the wrapping tests the expected string also supplies the input: its bars are removed before
 * layout, and Lines puts them back where the breaks fell.
 */
#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class TextTest : public EngineTest {
protected:
    /// At a font size of 10, a Chinese or Japanese character is 10 wide and a line is 12 high.
    static Ref<Text> Make(std::string content, Vec2 box) {
        const Ref<Text> text = Build(R"(<node><Text size="10" align="top-left"/></node>)")->Get<Text>();
        text->GetRect().SetSize(box);
        text->SetContent(std::move(content));
        return text;
    }

    /// The text with a bar between its lines.
    static std::string Lines(const Text& text) {
        // The layout keeps one glyph per code point, line breaks included, so one index serves
        // both lists.
        const std::u32string codes = DecodeUtf8(text.PlainContent());
        const std::vector<PlacedGlyph>& glyphs = text.GetLayout().glyphs;
        std::u32string lines;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            if (i > 0 && glyphs[i].pen.y != glyphs[i - 1].pen.y) lines += '|';
            lines += codes[i];
        }
        return EncodeUtf8(lines);
    }
};

TEST_F(TextTest, WrapsByTheRulesOfEachLanguage) {
    // At 40 wide, 欢迎来到 would fill the line, but the comma after it may not begin the next one, so
    // 到 moves down too. In the zh-TW case the opening bracket may not end a line.
    const struct {
        const char* language;
        float width;
        const char* lines;
    } cases[] = {
        {"en", 65, "Sell fresh |carrots"},
        {"en", 50, "Earn |120/min"},
        {"en", 500, "One\n|\n|Two"},
        {"zh-CN", 40, "欢迎来|到，我的|农场。"},
        {"zh-TW", 40, "快來看|「農場」|的蔬菜"},
        {"ja", 40, "にんじん|を売りま|しょう。"},
        {"ko", 65, "농장에 오신 |것을 |환영합니다"},
    };
    for (const auto& [language, width, lines] : cases) {
        Font::SetLanguage(language);
        const Ref<Text> text = Make(ReplaceAll(lines, "|", ""), {width, 100});
        EXPECT_EQ(Lines(*text), lines);
        EXPECT_FALSE(text->IsClipped()) << lines;
    }
}

TEST_F(TextTest, AlignsInItsBoxAndEvensOutLines) {
    const Ref<Text> text = Make("一二三四五六七八", {50, 100});
    EXPECT_EQ(Lines(*text), "一二三四五|六七八");
    const Vec2 topLeft = text->GetLayout().glyphs[0].pen;

    text->align = TextAlign::BottomRight;
    // The second line is 30 wide in a box of 50, so it begins at 20. Centred it begins at (50 -
    // 30) / 2 = 10.
    EXPECT_NEAR(text->GetLayout().glyphs[5].pen.x, 20, 0.01);
    // Two lines of 12 leave 76 of the 100 free, and y falls towards the bottom.
    EXPECT_NEAR(text->GetLayout().glyphs[0].pen.y, topLeft.y - 76, 0.01);

    text->align = TextAlign::Center;
    EXPECT_NEAR(text->GetLayout().glyphs[5].pen.x, 10, 0.01);

    // Words are evened out when centred, or when the last line would be a stub.
    text->GetRect().SetSize({100, 100});
    text->SetContent("one two three four five six");
    EXPECT_EQ(Lines(*text), "one two three |four five six");
    text->align = TextAlign::Left;
    EXPECT_EQ(Lines(*text), "one two three four |five six");
    text->SetContent("one two three four fi");
    EXPECT_EQ(Lines(*text), "one two |three four fi");
}

TEST_F(TextTest, FillsChineseAndJapaneseLinesButLeavesNoStub) {
    // Six characters at width 50 would fill as five and one, so the last line is brought up to
    // three, leaving three above. At width 30, four characters stay as three and one, since moving
    // two down would leave a single one above.
    const struct {
        const char* language;
        TextAlign align;
        float width;
        const char* lines;
    } cases[] = {
        // Full lines, also when centred: evened out, they would part words that a full line keeps.
        {"zh-CN", TextAlign::Center, 50, "一二三四五|六七八"},
        {"ja", TextAlign::Left, 60, "にんじんを売|りましょう"},
        // A last line of one or two takes what it needs from the line above, or the rest of a clause.
        {"zh-CN", TextAlign::Left, 50, "一二三|四五六"},
        {"zh-CN", TextAlign::Left, 60, "一二！|三四五六七"},
        {"zh-TW", TextAlign::Center, 160, "第一輛車來啦！|車上的客人是來購物的。"},
        {"ja", TextAlign::Left, 50, "にんじ|んです"},
        // Unless the rest would not fit, or the line above would be left a stub.
        {"zh-CN", TextAlign::Left, 30, "一二三|四"},
        {"zh-CN", TextAlign::Left, 40, "一二三四|五\n|六"},
    };
    for (const auto& [language, align, width, lines] : cases) {
        Font::SetLanguage(language);
        const Ref<Text> text = Make(ReplaceAll(lines, "|", ""), {width, 100});
        text->align = align;
        EXPECT_EQ(Lines(*text), lines) << language;
        EXPECT_FALSE(text->IsClipped()) << lines;
    }
}

TEST_F(TextTest, ShrinksToFitAndTellsWhenThatIsNotEnough) {
    const Ref<Text> text = Make("一二<size=20>三</size>", {30, 20});
    EXPECT_TRUE(text->IsClipped());

    text->minSize = 5;
    EXPECT_FALSE(text->IsClipped());
    // 30 / 40 of the size of 10. The part with its own size tag shrinks in proportion.
    EXPECT_NEAR(text->GetLayout().size, 7.5, 0.05);

    text->minSize = 8;
    EXPECT_TRUE(text->IsClipped());
    // Shrinking stops at minSize even if the text still does not fit.
    EXPECT_FLOAT_EQ(text->GetLayout().size, 8);
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordOrCrowdTwoLines) {
    const Ref<Text> text = Make("Strawberries", {50, 100});
    EXPECT_EQ(text->GetLayout().lineCount, 2);
    // Two lines fit the height easily; it is the split word that counts as clipped.
    EXPECT_TRUE(text->IsClipped());

    text->minSize = 5;
    EXPECT_EQ(Lines(*text), "Strawberries");

    text->SetContent("一二三四五六");
    // Two lines would fit at a size of about 9.2, but a single line at 50 / 6, about 8.3, is
    // preferred.
    text->GetRect().SetSize({50, 22});
    EXPECT_EQ(Lines(*text), "一二三四五六");
}

TEST_F(TextTest, DrawsWhatIsRevealedWithAllOutlinesBehindAllLetters) {
    const Ref<Text> text = Build(R"(<node layer="UI"><Canvas/><node>
        <Text text="&lt;color=#FF0000>农&lt;/color>场。" size="30" color="#FFFFFF80" outline="0.1"/>
    </node></node>)")
                               ->GetInChildren<Text>();
    RunFrames();
    // Two of the three characters give two outlines and then two letters. All four take the alpha
    // of 80 from the text's own colour, even the letter that a tag turns red.
    text->revealed = 2;

    std::vector<std::string> colors;
    for (const ScreenQuad& quad : BuildDrawList().Passes().back().quads) colors.push_back(quad.color.ToHex());
    EXPECT_EQ(colors, (std::vector<std::string>{"#00000080", "#00000080", "#FF000080", "#FFFFFF80"}));
}

TEST_F(TextTest, FitsTheSizeThatItPrefers) {
    const Ref<Text> text = Make("Fresh eggs, 12 coins", {});
    text->lineSpacing = 1.5f;
    const float width = text->PreferredWidth();
    // The preferred size must not cause a wrap when it is fed back in. One unit narrower, the text
    // takes two lines of 1.5 times 10 each, 30 in all.
    text->GetRect().SetSize({width, text->PreferredHeight(width)});
    EXPECT_EQ(text->GetLayout().lineCount, 1);
    EXPECT_FALSE(text->IsClipped());
    EXPECT_FLOAT_EQ(text->PreferredHeight(width - 1), 30);
}

TEST_F(TextTest, ReadsTagsInAnyCaseAndLeavesOtherBracketsAlone) {
    const Ref<Text> text = Make("<Color=#00FF00>a<color=red><B>b</b></COLOR>c</color>d", {500, 50});
    const std::vector<PlacedGlyph> glyphs = text->GetLayout().glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].color, Color::FromHex(0x00FF00));
    EXPECT_EQ(glyphs[1].color, Color::Parse("red"));
    EXPECT_GT(glyphs[1].thickening, 0);
    EXPECT_EQ(glyphs[2].color, glyphs[0].color);
    // With its tags closed, the last glyph carries no colour of its own.
    EXPECT_FALSE(glyphs[3].color || glyphs[3].thickening > 0);

    text->richText = false;
    EXPECT_EQ(Lines(*text), text->Content());

    text->richText = true;
    // None of these opens a usable tag, so they stay in the text as written, even a closing tag
    // with no partner.
    for (const char* plain : {"1 < 2 > 0", "<3", "</b>", "<color=nope>", "<size=-1>", "<>"}) {
        text->SetContent(plain);
        EXPECT_EQ(text->PlainContent(), plain);
    }
}

TEST_F(TextTest, FollowsTheLanguageUnlessItHasItsOwn) {
    const Ref<Text> text = Make("骨", {50, 50});
    // Asks for the layout anew at each call, so a change of language shows without a frame.
    const auto face = [&] { return text->GetLayout().glyphs[0].glyph.face; };
    const Typeface* japanese = face();
    Font::SetLanguage("zh-CN");
    EXPECT_NE(face(), japanese);
    text->language = "ja";
    EXPECT_EQ(face(), japanese);
}

TEST_F(TextTest, BorrowsGlyphsThatItsFontLacks) {
    // A missing character is listed once however often it occurs, and the line break is not
    // reported.
    EXPECT_EQ(Font::Find("Font/Main").MissingGlyphs("Aש农\n농ש", "ko"), "ש");
    // Copies the glyphs, because the Ref returned by Make is gone after this statement.
    const std::vector<PlacedGlyph> glyphs = Make("Aש", {50, 50})->GetLayout().glyphs;
    // Whether another font has the letter depends on the machine; if none has, an empty box stands in.
    ASSERT_NE(glyphs[1].glyph.face, nullptr);
    EXPECT_EQ(glyphs[1].glyph.face == glyphs[0].glyph.face, glyphs[1].glyph.index == 0);
    EXPECT_GT(glyphs[1].glyph.advance, 0);
}

TEST_F(TextTest, NeedsNoFontUntilItIsMeasured) {
    // This font cannot be used, but frames run and characters are counted without an error. It
    // appears at IsClipped, the first call that has to measure.
    WriteAsset("Font/Main.xml", "<font/>");
    const Ref<Text> text = Make("<b>三</b>つ", {50, 50});
    RunFrames(2);
    EXPECT_EQ(text->CharacterCount(), 2);
    EXPECT_NE(AssetErrorOf([&] { text->IsClipped(); }).find("Main.xml:1"), std::string::npos);
}

TEST(Utf8Test, KeepsGoodTextAndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("aé农🌽"), U"aé农🌽");
    EXPECT_EQ(EncodeUtf8(U"aé农🌽"), "aé农🌽");
    // Each byte of a broken sequence gives one U+FFFD: the two of a character cut short, the two
    // of the overlong C0 80, and a lead byte at the very end.
    EXPECT_EQ(DecodeUtf8("\xE5\x86z\xC0\x80\xF0"), U"\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace fm
