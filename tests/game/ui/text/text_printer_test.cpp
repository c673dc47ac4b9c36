// The typewriter: the delay rule, the tags copied whole, skipping, empty texts and the completion
// that runs once per print.
#include "game/ui/text/text_printer.h"

#include <string>
#include <vector>

#include "engine/render/text_metrics.h"
#include "game/ui/text_ext.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Runs the typewriter against a real label on frames stepped by hand. Times are read from the
// runtime's own clock, so the results do not depend on how fast the machine is.
class TextPrinterTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = engine::ui::RootCanvas("Canvas", 0);
        label = canvas.Node("Txt").Size(800, 200).Add<TextExt>();
    }
    // Runs frames of `dt` until the print ends (or `limit` seconds) and returns the time it took;
    // every label text that showed is kept in order.
    double RunToEnd(double limit = 20, float dt = 0.001f) {
        double start = rt.time();
        while (!done && rt.time() - start < limit) {
            rt.Step(dt);
            // Only changes are recorded, once per frame. With 1 ms frames and delays of 100 ms
            // each typed step appears exactly once.
            if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
        }
        return rt.time() - start;
    }
    // The completion both counts its calls and ends RunToEnd. It captures the fixture, so the
    // print must not outlive the test.
    TextPrinter::OnComplete Count() {
        return [this] {
            ++completions;
            done = true;
        };
    }
    engine::ui::W canvas;
    TextExt* label = nullptr;
    std::vector<std::string> shown;
    int completions = 0;
    bool done = false;
};

TEST_F(TextPrinterTest, TheDelayIsCappedSoAWholeTextTakesAtMostFourSeconds) {
    struct Case {
        const char* what;
        std::string text;
        float speed;
        float delay;   // the delay the print uses and stores as the new default
        double total;  // seconds of typing
    };
    const std::string tagged = "<color=#ff0000>" + std::string(40, 'x') + "</color>";  // 63 characters, 40 drawn
    // The delay used is the smaller of the speed and 4 s divided by the length. 200 characters
    // give 4 / 200 = 0.02 s, while 10 characters allow 0.4 s and so keep 0.05 s. The tagged text
    // has 15 + 40 + 8 = 63 characters and 39 waits, because its first two coloured characters
    // appear together.
    const Case cases[] = {
        {"80 characters at 0.05 s", std::string(80, 'a'), 0.05f, 0.05f, 4.0},
        {"200 characters at 0.05 s", std::string(200, 'a'), 0.05f, 0.02f, 4.0},
        {"10 characters at 0.05 s", std::string(10, 'a'), 0.05f, 0.05f, 0.5},
        {"a slow speed on 20 characters", std::string(20, 'a'), 1.0f, 0.2f, 4.0},
        {"tags count in the length, only drawn characters wait", tagged, 0.1f, 4.0f / 63, 39 * 4.0 / 63},
        {"eight Chinese characters are eight characters", "店铺店铺店铺店铺", 1.0f, 0.5f, 4.0},
    };
    // Each case gets a new object and printer, since a print overwrites the stored default and
    // would pass its delay on to the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = canvas.Node("P").Size(800, 200).go();
        // The label is added before the printer, so the printer finds one on its object and has no
        // need to bring its own.
        auto* text = go->AddComponent<TextExt>();
        auto* printer = go->AddComponent<TextPrinter>();
        done = false;
        TypeTextComponentUtility::Print(printer, c.text, c.speed, Count());
        // Read before any frame has run, so the delay is worked out and stored during Print.
        EXPECT_FLOAT_EQ(printer->defaultSpeed(), c.delay);
        EXPECT_EQ(printer->label.get(), text) << "the label is taken from the printer's object";
        double took = RunToEnd();
        // A wait ends on the first frame after it has elapsed: at most one 1 ms frame late each.
        size_t waits = engine::DecodeUtf8(printer->finalText()).size();
        EXPECT_GE(took, c.total - 0.005);
        // Slack for the frame step: 80 characters may take 4.0 + 0.08 + 0.002 + 0.05 = 4.132 s.
        // The tagged case gets more room than it needs, because its tags are counted as waits
        // here.
        EXPECT_LE(took, c.total + 0.001 * static_cast<double>(waits) + 0.002 + c.delay);
        EXPECT_EQ(text->text(), c.text);
    }
}

TEST_F(TextPrinterTest, SpeedZeroUsesTheStoredDefaultWhichEveryPrintLowers) {
    auto* printer = label->gameObject()->AddComponent<TextPrinter>();
    EXPECT_FLOAT_EQ(printer->defaultSpeed(), 0.05f);
    // Ten characters allow up to 0.4 s each, which is above 0.05 s, so the cap leaves the default
    // alone.
    TypeTextComponentUtility::Print(printer, std::string(10, 'a'), 0, Count());
    EXPECT_FLOAT_EQ(printer->defaultSpeed(), 0.05f) << "speed 0 takes the default of 0.05 s";
    RunToEnd();
    // 4 s over 200 characters is 0.02 s. The print stores that at once, so the check below needs
    // no frames.
    TypeTextComponentUtility::Print(printer, std::string(200, 'b'), 0.05f, Count());
    EXPECT_FLOAT_EQ(printer->defaultSpeed(), 0.02f);
    TypeTextComponentUtility::SkipTypeText(label);
    // Must come after the skip, because the skip completes the long print and sets done again.
    done = false;
    TypeTextComponentUtility::Print(printer, std::string(10, 'c'), 0, Count());
    EXPECT_FLOAT_EQ(printer->defaultSpeed(), 0.02f) << "a later speed 0 uses the lowered value";
    // Ten waits of 0.02 s are 0.2 s; with the original default it would have been 0.5 s.
    EXPECT_NEAR(RunToEnd(), 0.2, 0.02);
    TypeTextComponentUtility::Print(printer, std::string(10, 'd'), -1, Count());
    EXPECT_FLOAT_EQ(printer->defaultSpeed(), 0.02f) << "a negative speed is no speed";
}

TEST_F(TextPrinterTest, TagsAreCopiedWholeAndTheOpenSpanIsClosedWhileTyping) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> shown;  // every label text in order, the empty start included
    };
    // While a span is open the label gets a closing tag that the source has not reached yet:
    // "<b>Hi</b>!" first shows "<b>H</b>". After the "i" the real tag takes its place. Malformed
    // tags fall back to typing character by character, so "<size=x>" needs eight steps.
    const Case cases[] = {
        {"bold", "<b>Hi</b>!", {"", "<b>H</b>", "<b>Hi</b>", "<b>Hi</b>!"}},
        {"italic inside text", "a<i>b</i>", {"", "a", "a<i>b</i>"}},
        {"colour: the first coloured character comes with the next",
         "<color=#ff0000>abc</color>",
         {"", "<color=#ff0000>ab</color>", "<color=#ff0000>abc</color>"}},
        {"size", "<size=30>ab</size>c", {"", "<size=30>a</size>", "<size=30>ab</size>", "<size=30>ab</size>c"}},
        {"a size that is no number is typed as text", "<size=x>", {"", "<", "<s", "<si", "<siz", "<size", "<size=",
                                                                    "<size=x", "<size=x>"}},
        {"a size tag without its end is typed as text", "a<size=3", {"", "a", "a<", "a<s", "a<si", "a<siz", "a<size",
                                                                     "a<size=", "a<size=3"}},
        {"a colour tag at the very end", "ab<color=#00ff00>", {"", "a", "ab", "ab<color=#00ff00>"}},
        {"an empty colour span keeps its closing tag whole", "<color=#00ff00></color>z",
         {"", "<color=#00ff00></color>z"}},
        {"nested: only the innermost span is closed", "<b><i>xy</i></b>",
         {"", "<b><i>x</i>", "<b><i>xy</i>", "<b><i>xy</i></b>"}},
        {"an eight-character bracket token is copied whole", "[abcdef]g", {"", "[abcdef]g"}},
        {"Chinese characters one at a time", "你好", {"", "你", "你好"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list starts with the empty label because RunToEnd records only changes. A first
        // frame that is still empty then adds nothing.
        shown = {""};
        done = false;
        // A delay of 0.1 s is capped only above 40 characters, and each text here is shorter, so
        // the cap plays no part.
        TypeTextComponentUtility::Print(label, c.text, 0.1f, Count());
        RunToEnd();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(completions, 1);
        // Reset per case, so the check for 1 proves one completion for each print and not just a
        // correct sum.
        completions = 0;
    }
}

TEST_F(TextPrinterTest, ASkipShowsTheWholeTextAndTheCompletionRunsOncePerPrint) {
    TypeTextComponentUtility::Print(label, "<b>你好</b>[speed=3]世界", 0.1f, Count());
    EXPECT_TRUE(TypeTextComponentUtility::IsSkippable(label));
    // The first character shows at once and the second after 0.1 s, so at 0.15 s exactly 你好 is
    // visible and 世界 is still to come.
    rt.RunFor(0.15, 0.01f);
    EXPECT_EQ(label->text(), "<b>你好</b>");
    TypeTextComponentUtility::SkipTypeText(label);
    EXPECT_EQ(label->text(), "<b>你好</b>世界") << "the skip text has no speed marks";
    EXPECT_FALSE(TypeTextComponentUtility::IsSkippable(label));
    EXPECT_EQ(completions, 1);
    TypeTextComponentUtility::SkipTypeText(label);
    EXPECT_EQ(completions, 1) << "a second skip shows the text again and does not complete again";
    // Three seconds are far more than the rest of the text needs; a routine that had survived the
    // skip would have overwritten the label or completed again by then.
    rt.RunFor(3, 0.01f);
    EXPECT_EQ(label->text(), "<b>你好</b>世界") << "the stopped routine types nothing more";
    EXPECT_EQ(completions, 1);

    // A skip after the end does not complete again either.
    done = false;
    TypeTextComponentUtility::Print(label, "ab", 0.1f, Count());
    RunToEnd();
    EXPECT_EQ(completions, 2);
    // The print has ended by itself here, so the skip may only put the full text back; the count
    // stays at 2.
    TypeTextComponentUtility::SkipTypeText(label);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(label->text(), "ab");
}

TEST_F(TextPrinterTest, AnEmptyTextCompletesAtOnceAndOnce) {
    TypeTextComponentUtility::Print(label, "", 0.1f, Count());
    // No frame has run yet, so a caller's completion can run before Print returns, and it must not
    // rely on anything set up after the call.
    EXPECT_EQ(completions, 1) << "the completion of an empty text runs during Print";
    EXPECT_FALSE(TypeTextComponentUtility::IsSkippable(label));
    TypeTextComponentUtility::SkipTypeText(label);
    // The frames give a delayed second completion the chance to show itself.
    rt.RunFrames(5, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(label->text(), "");
}

TEST_F(TextPrinterTest, ANewPrintStopsTheOldOneAndOnlyTheNewCompletionRuns) {
    int first = 0;
    // The counter is a local captured by reference and has to stay alive while the replaced print
    // could still run, hence the wait at the end of this same test.
    TypeTextComponentUtility::Print(label, "aaaaaaaa", 0.1f, [&first] { ++first; });
    rt.RunFor(0.25, 0.01f);
    TypeTextComponentUtility::Print(label, "bb", 0.1f, Count());
    RunToEnd();
    // The old text would have needed 0.8 s in all, so two more seconds would reveal it if its
    // routine were still typing.
    rt.RunFor(2, 0.01f);
    EXPECT_EQ(label->text(), "bb");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TextPrinterTest, APrinterOnAnObjectWithoutALabelBringsItsOwn) {
    auto* go = canvas.Node("Bare").Size(300, 60).go();
    auto* printer = go->AddComponent<TextPrinter>();
    // Adding the printer alone must create the label, before any print is asked for.
    ASSERT_NE(go->GetComponent<TextExt>(), nullptr);
    TypeTextComponentUtility::Print(printer, "ab", 0.1f, Count());
    RunToEnd();
    EXPECT_EQ(go->GetComponent<TextExt>()->text(), "ab");
    EXPECT_EQ(completions, 1);
}

// Only the text is transformed here; no printer or label takes part.
TEST_F(TextPrinterTest, SpeedMarksLeaveOnlyTheSkipText) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a[speed=0.1]b", "ab"},
        {"[speed=1]a[speed=2]b", "ab"},
        {"ab[speed=1", "ab"},
        {"a]b[speed=]c", "a]bc"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextPrinter::RemoveSpeedMarks(c.in), c.out) << c.in;
}

TEST_F(TextPrinterTest, SpeedUpChangesTheDelayOfTheRestOfTheText) {
    auto* printer = TypeTextComponentUtility::PrinterOf(label);
    TypeTextComponentUtility::Print(printer, std::string(20, 'a'), 0.1f, Count());
    // About five of the twenty characters are out after 0.5 s. The cap would allow 0.2 s each, so
    // the print really runs at 0.1 s.
    rt.RunFor(0.5, 0.001f);
    printer->SpeedUp(0.01f);
    double rest = RunToEnd();
    // Fifteen waits of 0.01 s plus up to one 1 ms frame each come to about 0.17 s; at the old
    // delay the rest would take 1.5 s.
    EXPECT_LT(rest, 0.3) << "about 15 characters at 0.01 s instead of 0.1 s";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
