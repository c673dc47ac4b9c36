// The rich-text parser: lexing, leaves with inherited size and colour, broken tags, rendering a
// prefix, and sets that stay whole across parses.
#include "game/ui/text/rich_text_grammar.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Tolmek_HotFix::testing {
namespace {

// Value copy of one leaf, so that a whole parse result compares as a vector. Size 0 and an empty
// colour stand for a leaf with no enclosing size or colour span.
struct Leaf {
    std::string text;
    int size;
    std::string color;
    // Memberwise equality is what the vector comparisons in EXPECT_EQ call; a field added to Leaf
    // joins the comparison by itself.
    bool operator==(const Leaf&) const = default;
};

// Copies the leaves out in index order, which is the order of the text, so a case checks order and
// count along with the fields.
std::vector<Leaf> Leaves(const RichTextSet& set) {
    std::vector<Leaf> out;
    for (int i = 0; i < set.Count(); ++i) out.push_back({set[i].text, set[i].size, set[i].color});
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Leaf;
// without it a failed comparison prints raw bytes instead of the three fields.
void PrintTo(const Leaf& l, std::ostream* os) { *os << "{" << l.text << "," << l.size << "," << l.color << "}"; }

class RichTextTest : public kitchen_test::Test {
protected:
    // The sink captures this fixture by pointer, so TearDown has to remove it before the fixture
    // is destroyed, or a later log line would write into a dead vector.
    void SetUp() override {
        sink = engine::Debug::AddSink([this](engine::LogType t, std::string_view m) {
            // Only errors are kept, so an empty list says nothing about warnings or plain logs.
            // The message is copied because a string_view does not own its characters.
            if (t == engine::LogType::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override { engine::Debug::RemoveSink(sink); }
    int sink = 0;
    std::vector<std::string> errors;
};

TEST_F(RichTextTest, TheLexerReadsWordsNumbersAndOperators) {
    // The input mixes both uses of digits and spaces: "30" after "=" is a Digit token, while the
    // "2" in ", 2x" stays inside the text. The space before "red" yields no token, and "red" is
    // classed as a colour.
    auto tokens = RitchTextLexer::Lexer("<size=30>Hello 世界, 2x</size> red#");
    ASSERT_TRUE(tokens);
    std::vector<std::string> got;
    for (const auto& t : *tokens) got.push_back(t.ToString());
    EXPECT_EQ(got, (std::vector<std::string>{"[LeftBracket:<]", "[Keyword:size]", "[Assignment:=]", "[Digit:30]",
                                             "[RightBracket:>]", "[Text:Hello 世界, 2x]", "[LeftBracket:<]",
                                             "[Slash:/]", "[Keyword:size]", "[RightBracket:>]", "[ColorParam:red]",
                                             "[NumberSign:#]"}))
        << "a word keeps its spaces, digits and punctuation up to the next operator";
    // The log form joins the bare token values with bars and leaves out the type names that
    // ToString shows.
    EXPECT_EQ(RichTextGrammar::LogTokens(*tokens), "<|size|=|30|>|Hello 世界, 2x|<|/|size|>|red|#");

    EXPECT_FALSE(RitchTextLexer::Lexer(""));
    // Checked before the parser call below, so the one line belongs to the lexer alone; it also
    // proves that the first lexing logged nothing.
    EXPECT_EQ(errors, std::vector<std::string>{"Lexer: Input can't be null"});
    EXPECT_FALSE(RichTextGrammar::Parser("")) << "an empty text has no set";
}

TEST_F(RichTextTest, LeavesInheritTheSizeAndColourOfTheirSpans) {
    struct Case {
        const char* what;
        std::string in;
        std::vector<Leaf> leaves;
    };
    // In the nested case "cd" takes 30 from the outer span and red from the inner one, and "ef"
    // falls back to 30 with no colour: leaving a span restores what held before it.
    const Case cases[] = {
        {"a size span then a top-level word; the space is dropped",
         "<size=30>Hello</size> world",
         {{"Hello", 30, ""}, {"world", 0, ""}}},
        {"a red span nested in a size span, and text after it",
         "<size=30>ab<color=red>cd</color>ef</size>",
         {{"ab", 30, ""}, {"cd", 30, "red"}, {"ef", 30, ""}}},
        {"a colour of six hex digits lexed as one word", "<color=#ffaa00>x</color>", {{"x", 0, "#ffaa00"}}},
        {"a colour lexed as a number and a word", "<color=#00ff00>x</color>", {{"x", 0, "#00ff00"}}},
        {"a colour of only digits", "<color=#123456>x</color>", {{"x", 0, "#123456"}}},
        {"an inner size wins over the outer", "<size=20><size=40>big</size>mid</size>",
         {{"big", 40, ""}, {"mid", 20, ""}}},
        {"a label may start with text of its own: top-level text, then spans",
         "甲<size=10>乙</size>丙",
         {{"甲", 0, ""}, {"乙", 10, ""}, {"丙", 0, ""}}},
        {"two spans in a row", "<color=green>a</color><color=gray>b</color>", {{"a", 0, "green"}, {"b", 0, "gray"}}},
        {"the tail's keyword need not match the head's", "<size=12>a</color>", {{"a", 12, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The error list lives as long as the fixture, so it is emptied per case; otherwise one
        // failing case would make the later ones fail too.
        errors.clear();
        auto set = RichTextGrammar::Parser(c.in);
        // A fatal check, because the next line dereferences the set.
        ASSERT_TRUE(set);
        EXPECT_EQ(Leaves(*set), c.leaves);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
    }
}

TEST_F(RichTextTest, BrokenTagsEndTheParseWithOneErrorAndKeepTheLeavesBefore) {
    struct Case {
        const char* what;
        std::string in;
        std::vector<Leaf> leaves;
        std::string error;  // the logged line; empty: the parse ends quietly
    };
    // The indexes in the expected messages follow from the token count. "a<size" gives the three
    // tokens a, < and size, so the parser fails on reading index 3, one past the end.
    // "<size=30>abc" gives six tokens and fails at index 6 in the same way.
    const Case cases[] = {
        {"five colour digits", "ok<color=#12345>x</color>", {{"ok", 0, ""}},
         "Syntax error. HeadError LableParam Match Failed. Color match error: #12345"},
        {"a head without its closing bracket", "<size=30 x</size>", {},
         "Syntax error. HeadError LableHead Match Failed. Match type:RightBracket,Input type:Text Token: x"},
        {"a head with no parameter", "<size=>x</size>", {},
         "Syntax error. HeadError LableHead Match Failed. Match type:RightBracket,Input type:Text Token: x"},
        {"an unknown tag name", "a<b>x</b>", {{"a", 0, ""}},
         "Syntax error. HeadError Check Head first error: [LeftBracket:<]|[Text:b]"},
        {"a tag cut off at the end", "a<size", {{"a", 0, ""}},
         "Syntax error. NullTokenError Total token 3,null token index 3"},
        {"a bracket alone at the end", "a<", {{"a", 0, ""}},
         "Syntax error. HeadError Check Head first error: [LeftBracket:<]|[None:]"},
        {"a span that is never closed", "<size=30>abc", {{"abc", 30, ""}},
         "Syntax error. NullTokenError Total token 6,null token index 6"},
        {"a tail without its slash", "<size=30>abc<size>", {{"abc", 30, ""}},
         "Syntax error. HeadError LableHead Match Failed. Match type:Assignment,Input type:RightBracket Token: >"},
        {"a closing tag with a text name", "<size=3>a</b>", {{"a", 3, ""}},
         "Syntax error. TailError LableTail Match Failed. Match type:Keyword,Input type:Text Token b"},
        {"a top-level text starting with a digit", "3 apples", {}, ""},
        {"the bare word size", "size", {}, ""},
        {"a closing tag at the top", "</size>abc", {}, "Syntax error. HeadError Check Head first error: "
                                                       "[LeftBracket:<]|[Slash:/]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        auto set = RichTextGrammar::Parser(c.in);
        // A broken text still yields a set, possibly with no leaves. Callers therefore can't take
        // a non-null set as a sign that the whole text was parsed.
        ASSERT_TRUE(set);
        EXPECT_EQ(Leaves(*set), c.leaves);
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty());
        } else {
            // Exactly one line is expected, so an error inside a span must not be reported again
            // by the spans around it. The check is fatal because errors[0] is read next.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], c.error);
        }
    }
}

TEST_F(RichTextTest, SpansNestedDeeperThanSixtyFourLevelsEndTheParse) {
    // Builds spans that each hold one "a" before the next one opens. nested(2) is
    // "<size=1>a<size=2>a</size></size>", so every level leaves a leaf whose size equals its
    // depth.
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<size=" + std::to_string(i + 1) + ">a";
        for (int i = 0; i < depth; ++i) s += "</size>";
        return s;
    };
    // The deepest text that still parses: one outer span with 64 more inside it.
    auto ok = RichTextGrammar::Parser(nested(65));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->Count(), 65);
    // Index 64 is the innermost leaf. Its size of 65 shows that the nearest span wins at every
    // level.
    EXPECT_EQ((*ok)[64].size, 65);
    EXPECT_TRUE(errors.empty());
    // The same 65 leaves must come out of a text far past the limit, because the parse ends at the
    // limit and does not go on with the remaining levels.
    auto deep = RichTextGrammar::Parser(nested(100000));
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->Count(), 65) << "the leaves before the limit stay";
    // One error for the whole text; the 65 spans still open at that moment add none of their own.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Syntax error. LableError Lable nested deeper than 64");
}

TEST_F(RichTextTest, APrefixRendersWithEveryTagItOpensClosed) {
    auto hello = RichTextGrammar::Parser("<size=30>Hello</size>");
    ASSERT_TRUE(hello);
    // The argument counts drawn characters, so 3 gives "Hel" and the tags around it cost nothing.
    EXPECT_EQ(hello->GetRichText(3), "<size=30>Hel</size>");

    auto set = RichTextGrammar::Parser("<size=30>ab<color=red>世界</color>c</size>d");
    ASSERT_TRUE(set);
    // Six characters are a, b, 世, 界, c and d. Bytes would give ten, since each Chinese character
    // takes three in UTF-8.
    EXPECT_EQ(set->textLength, 6);
    // Each leaf is wrapped on its own, size outside colour, so the output is not the input's
    // nesting. For 3, "ab" uses two characters, its size span closes, and 世 opens size and colour
    // again. Counts above the length, such as 99, give the full text.
    const std::pair<int, std::string> prefixes[] = {
        {0, ""},
        {1, "<size=30>a</size>"},
        {2, "<size=30>ab</size>"},
        {3, "<size=30>ab</size><size=30><color=red>世</color></size>"},
        {5, "<size=30>ab</size><size=30><color=red>世界</color></size><size=30>c</size>"},
        {6, "<size=30>ab</size><size=30><color=red>世界</color></size><size=30>c</size>d"},
        {99, "<size=30>ab</size><size=30><color=red>世界</color></size><size=30>c</size>d"},
    };
    // Starts with old content and is reused for each row, so the overload must replace the string.
    // The row for 0 would show "left over" if it only appended.
    std::string builder = "left over";
    for (const auto& [n, want] : prefixes) {
        set->GetRichText(n, builder);
        EXPECT_EQ(builder, want) << n;
    }
}

TEST_F(RichTextTest, ASetStaysWholeWhenTheTextIsParsedAgain) {
    // Both texts are parsed before either set is read. If the parser handed out storage that it
    // reuses, the first set would now show "second".
    auto first = RichTextGrammar::Parser("<color=red>first</color>");
    auto second = RichTextGrammar::Parser("second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Leaves(*first), (std::vector<Leaf>{{"first", 0, "red"}}));
    // Rendering after the second parse checks that the tags, and not just the leaf fields, still
    // come from the first text.
    EXPECT_EQ(first->GetRichText(5), "<color=red>first</color>");
    EXPECT_EQ(Leaves(*second), (std::vector<Leaf>{{"second", 0, ""}}));
}

TEST_F(RichTextTest, StreamsAndNodesHaveTheirTextForms) {
    auto tokens = RitchTextLexer::Lexer("<size=5>");
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->ToString(), "<size=5>");
    // The arguments are a start and a count, not a start and an end: from index 1, two tokens,
    // which are "size" and "=".
    EXPECT_EQ(tokens->Substream(1, 2).ToString(), "size=");
    // Five tokens exist, so a count of 99 from index 3 is cut to the last two.
    EXPECT_EQ(tokens->Substream(3, 99).ToString(), "5>");
    // Token types are bit flags, so a mask can name several accepted types at once; the token
    // passes if it is one of them.
    EXPECT_TRUE(tokens->GetToken(0, RichTextGrammar::LeftBracket | RichTextGrammar::Slash));
    EXPECT_FALSE(tokens->GetToken(0, RichTextGrammar::Slash));
    // An index past the end gives an empty result like a type mismatch does, so a caller can look
    // ahead without checking the length first.
    EXPECT_FALSE(tokens->GetToken(9, RichTextGrammar::LeftBracket));
    EXPECT_EQ(RichTextGrammar::CheckLetter("color"), RichTextGrammar::Keyword);
    EXPECT_EQ(RichTextGrammar::CheckLetter("yellow"), RichTextGrammar::ColorParam);
    // The word lists are case-sensitive: "red" is a colour, while "Red" is ordinary text.
    EXPECT_EQ(RichTextGrammar::CheckLetter("Red"), RichTextGrammar::Text);
    RichText node;
    node.text = "a";
    node.size = 3;
    node.color = "red";
    EXPECT_EQ(node.ToString(), "[Text:a], [Size:3], [Color:red]");
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
