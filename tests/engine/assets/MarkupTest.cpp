/*
 * Checks how asset markup is expanded into plain elements: variables, loops, conditions, styles,
 * definitions, libraries and the expressions inside attribute values. The tests parse short texts
 * or write asset files and load them, then compare a flattened outline of the result or the text
 * of the error. Expansion happens during parsing, so an outline shows none of the directives, only
 * what they produced.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using MarkupTest = EngineTest;

// Writes the tag, then the attributes in their stored order, then each child in brackets by
// recursion. The order of attributes therefore counts in the comparisons.
std::string Outline(const Element& element) {
    std::string text = element.tag;
    for (const Attribute& attribute : element.attributes) text += ' ' + attribute.name + '=' + attribute.value;
    for (const Element& child : element.children) text += '[' + Outline(child) + ']';
    return text;
}

TEST_F(MarkupTest, DirectivesExpand) {
    // With w = 2, 1 + w * 3 gives 7; -7 % 3 gives 2, as the remainder takes the divisor's sign;
    // and 1 / 'x' raises no error because its branch is not taken. An element's own attributes
    // come before those of its style and win over them. Children passed to a definition see the
    // variables of the place of the call, hence v=4. An index past the end of a list wraps: item 3
    // of two is item 1, y. Halving the shade turns FF into 80 and 80 into 40 and leaves the alpha
    // at FF.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<let w="2"/><a v="${1 + w * 3} ${-7 % 3} ${w > 1 and not false ? 'big' : 1 / 'x'}"/>)", "[a v=7 2 big]"},
        {R"(<repeat each="p, q" as="k" index="i"><if test="i == 0"><a v="${k}"/></if><else><b/></else></repeat>)",
         "[a v=p][b]"},
        {R"(<style name="s" v="1" w="1"/><a style="s" w="2"/>)", "[a w=2 v=1]"},
        {R"(<define name="inner" v=""><a v="${v}" w="1"/></define><define name="outer"><inner/></define>
            <outer/><outer v="5" w="6"><b/></outer>)",
         "[a w=1][a v=5 w=6[b]]"},
        {R"(<define name="d"><a><b><slot/></b></a></define><repeat count="1" from="4"><d><c v="${i}"/></d></repeat>)",
         "[a[b[c v=4]]]"},
        // A slot that is reached more than once gives the call's children each time.
        {R"(<define name="d"><repeat count="2"><a><slot/></a></repeat></define><d><c/></d>)", "[a[c]][a[c]]"},
        {R"(<define name="d"><a><slot/></a><b><slot/></b></define><d><c/></d>)", "[a[c]][b[c]]"},
        {R"(<define name="d"><if test="1"><a><slot/></a></if><else><b><slot/></b></else><slot/></define><d><c/></d>)",
         "[a[c]][c]"},
        {R"(<a v="${shade(#FF8000, 0.5)} ${item('x, y', 3)} ${z('1 2 3')}"/>)", "[a v=#804000FF y 3]"},
    };
    for (const auto& [inner, wanted] : cases) {
        EXPECT_EQ(Outline(Markup::Parse(std::string("<top>") + inner + "</top>")), std::string("top") + wanted);
    }
}

// An expression is read once and worked out each time, so its mistakes must still come in the order of its text.
TEST_F(MarkupTest, ExpressionsFailAtTheirFirstMistake) {
    // A comparison or product checks its left side before it reads the right, while + also takes
    // text and so goes on to the unknown name. A call checks its arguments only after the closing
    // bracket. An unknown variable fails even in a branch that is not taken, unlike an unknown
    // function.
    const std::pair<const char*, const char*> cases[] = {
        {"${'abc' < }", "\"abc\" is not a number"},
        {"${'abc' * nothing}", "\"abc\" is not a number"},
        {"${'abc' + nothing}", "nothing here is called \"nothing\""},
        {"${nothing + }", "nothing here is called \"nothing\""},
        {"${1 + }", "a value is missing"},
        {"${(1 + 2}", "\")\" is missing"},
        {"${max(1, 'x'}", "\")\" is missing"},
        {"${max(1, 'x')}", "\"x\" is not a number"},
        {"${1 ? 2}", "\":\" is missing"},
        {"${1 2}", "cannot read \"2\""},
        {"${'open}", "\"'\" is missing"},
        {"${0 ? nothing : 1}", "nothing here is called \"nothing\""},
        {"${cube(2)}", "there is no function \"cube\""},
        {"${nothing} ${1", "nothing here is called \"nothing\""},
        {"${1} ${1", "\"}\" is missing"},
    };
    for (const auto& [value, problem] : cases) {
        const std::string error = AssetErrorOf([&] { Markup::Parse(fmt::format("<a v=\"{}\"/>", value)); });
        EXPECT_NE(error.find(problem), std::string::npos) << value << ": " << error;
    }
    // A branch that is not taken calls nothing, so it draws no random number; the same text drawn twice differs.
    EXPECT_EQ(Markup::Parse(R"(<a v="${1 or rand(0, 1)} ${0 ? cube(1) : rand(0, 1)}"/>)").attributes[0].value,
              "true " + Markup::Parse(R"(<a v="${rand(0, 1)}"/>)").attributes[0].value);
    // The two parses compared above both begin with the same draw, so randomness repeats from one
    // parse to another; within a single parse the draws move on.
    const Element twice = Markup::Parse(R"(<a><repeat count="2"><b v="${rand(0, 1)}"/></repeat></a>)");
    EXPECT_NE(twice.children[0].attributes[0].value, twice.children[1].attributes[0].value);
}

TEST_F(MarkupTest, LibrariesHoldAssetsThatIncludesCanAdjust) {
    WriteAsset("Lots/all.lib.xml", R"(<library><repeat count="2" from="1" as="level">
        <asset name="lot_${level}" paint="red"><node tag="${paint}${level}"/></asset></repeat></library>)");
    // The assets inside the library are listed under its folder by their own names, and the
    // library file itself is not.
    EXPECT_EQ(Markup::Paths("Lots"), (List<std::string>{"Lots/lot_1", "Lots/lot_2"}));
    // The include replaces the declared paint, giving blue2, while pos, which the asset does not
    // declare, lands on the resulting node.
    EXPECT_EQ(Outline(Markup::Parse(R"(<include path="Lots/lot_2" paint="blue" pos="1"/>)")),
              "node tag=blue2 pos=1 name=lot_2");
    // A missing asset gives an empty result instead of an error, and a path that climbs out of the
    // asset folder counts as absent.
    EXPECT_FALSE(Markup::Load("Lots/lot_3"));
    EXPECT_FALSE(Assets::Exists("../CMakeLists.txt"));
}

TEST_F(MarkupTest, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<a>\n<b></a>", "bad XML"},
        {"<a\nv='${nothing}'/>", "nothing here is called"},
        {"<a>\n<import path='missing'/></a>", "no library"},
        {"<a>\n<b style='missing'/></a>", "no style"},
        {"<a>\n<define name='d'><d/></define><d/></a>", "use itself"},
    };
    for (int i = 0; i < std::ssize(cases); ++i) WriteAsset("Bad/" + ToText(i) + ".xml", cases[i].first);
    for (int i = 0; i < std::ssize(cases); ++i) {
        const std::string error = AssetErrorOf([&] { Markup::Load("Bad/" + ToText(i)); });
        EXPECT_TRUE(error.starts_with("assets/Bad/" + ToText(i) + ".xml:2: ")) << error;
        EXPECT_NE(error.find(cases[i].second), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace fm
