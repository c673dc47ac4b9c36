// Reveal effects: their lengths, the completion rules with and without animation, the speed-up and
// the typed reveal's partial texts.
#include "game/ui/text/reveal_anims.h"

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/ui/text_ext.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Time is the runtime's own: tests step it in small frames and read rt.time(), so the measured
// lengths do not depend on the speed of the machine.
class RevealTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = engine::ui::RootCanvas("Canvas", 0);
        label = canvas.Node("Txt").Size(600, 100).Add<TextExt>();
    }
    // Seconds until `flag` is set, in frames of `dt`.
    double Until(const bool& flag, double limit = 5, float dt = 0.001f) {
        // flag is a reference, so the loop sees the completion callback set it. If it is never
        // set, the limit ends the loop and the caller's comparison fails instead of hanging.
        double start = rt.time();
        while (!flag && rt.time() - start < limit) rt.Step(dt);
        return rt.time() - start;
    }
    engine::ui::W canvas;
    TextExt* label = nullptr;
};

TEST_F(RevealTest, ALineFillsInItsHeightOver300Seconds) {
    // The length is the height divided by 300: 150 gives 0.5 s and 60 gives 0.2 s.
    const std::pair<float, double> cases[] = {{150, 0.5}, {300, 1.0}, {60, 0.2}};
    for (auto [height, seconds] : cases) {
        SCOPED_TRACE(height);
        auto* img = canvas.Node("Bar").Size(40, height).Add<engine::Image>();
        bool done = false;
        auto fill = AnimDoLineFill::Do(img, true, [&done] { done = true; });
        EXPECT_FLOAT_EQ(img->fillAmount, 0);
        EXPECT_NEAR(Until(done), seconds, 0.02);
        EXPECT_FLOAT_EQ(img->fillAmount, 1);
    }
    auto* img = canvas.Node("Bar").Size(40, 150).Add<engine::Image>();
    bool done = false;
    AnimDoLineFill::Do(img, false, [&done] { done = true; });
    EXPECT_FLOAT_EQ(img->fillAmount, 1) << "full at once without animation";
    Frames(60);
    // A caller that waits for the completion will not get one in this mode, unlike with
    // AnimVisiable and AnimTypeWords.
    EXPECT_FALSE(done) << "and no completion";
}

TEST_F(RevealTest, ACountTakesFromFourTenthsOfASecondUpToOneSecond) {
    struct Case {
        int64_t from, to;
        // The length is the distance divided by 10000, held between 0.4 and 1. So 2000 would give
        // 0.2 and is raised to 0.4, 7000 gives 0.7, and 25000 would give 2.5 and is cut to 1.
        // Counting down from 500 to 0 uses the distance too.
        double seconds;
    } cases[] = {{0, 2000, 0.4}, {0, 4000, 0.4}, {0, 7000, 0.7}, {0, 25000, 1.0}, {500, 0, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_FLOAT_EQ(AnimFloatText::Duration(c.from, c.to), static_cast<float>(c.seconds));
        bool done = false;
        auto count = AnimFloatText::Do(label, c.from, c.to, true, [&done] { done = true; });
        EXPECT_NEAR(Until(done), c.seconds, 0.02);
        EXPECT_EQ(label->text(), std::to_string(c.to));
    }
    // The five counts last 2.9 s together in frames of a millisecond, so the limit of 100 leaves
    // plenty of room.
    EXPECT_GT(CountSounds("audio_common_click"), 100) << "a click on every update";
}

TEST_F(RevealTest, ACountShowsRoundedIntermediateNumbersAndWithoutAnimationOnlyTheEnd) {
    auto count = AnimFloatText::Do(label, 0, 10000, true, nullptr);
    // The prefix is set after Do but before the first frame, so every text read in the loop
    // already has it.
    count->prefix = "+";
    std::vector<int64_t> seen;
    // 30 frames of 0.05 s make 1.5 s, enough for the count of 1 s to reach its end.
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.05f);
        std::string t = label->text();
        ASSERT_EQ(t.substr(0, 1), "+");
        seen.push_back(std::stoll(t.substr(1)));
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 10000);
    EXPECT_GT(seen.front(), 0);

    bool done = false;
    auto quiet = AnimFloatText::Do(label, 0, 2000, false, [&done] { done = true; });
    EXPECT_EQ(label->text(), "2000") << "the final number at once";
    Frames(60);
    EXPECT_FALSE(done) << "no completion without animation";
}

TEST_F(RevealTest, SpeedUpRunsTheRestThreeTimesFaster) {
    bool done = false;
    // 30000 would take 3 s by distance but is capped at 1 s, so 0.6 s remain after the first 0.4.
    auto count = AnimFloatText::Do(label, 0, 30000, true, [&done] { done = true; });
    rt.RunFor(0.4, 0.001f);
    count->SpeedUp();
    EXPECT_NEAR(Until(done), 0.2, 0.02) << "0.6 s left at three times the speed";
}

TEST_F(RevealTest, AnElementPopsInAndClicksOnlyWhenAsked) {
    auto* go = canvas.Node("Panel").Size(100, 100).go();
    // The panel starts switched off, because Do has to activate it as well as scale it.
    go->SetActive(false);
    bool done = false;
    auto pop = AnimVisiable::Do(go->transform(), true, [&done] { done = true; });
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->localScale.x, 0);
    EXPECT_NEAR(Until(done), 0.1, 0.01);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 1);
    EXPECT_EQ(CountSounds("audio_common_click"), 0) << "Do asks for no sound";

    bool again = false;
    // The same object can be run again; the last argument asks for the click sound.
    pop->DoAnim([&again] { again = true; }, 0.2f, true);
    Until(again);
    EXPECT_EQ(CountSounds("audio_common_click"), 1);

    bool now = false;
    auto* other = canvas.Node("Other").go();
    AnimVisiable::Do(other->transform(), false, [&now] { now = true; });
    EXPECT_FLOAT_EQ(other->transform()->localScale.x, 1) << "full size at once";
    Until(now);
    EXPECT_TRUE(now) << "the completion still runs, after the tween with nothing to do";
}

TEST_F(RevealTest, TypedWordsShowEachPrefixWithItsTagsThenComplete) {
    bool done = false;
    std::vector<std::string> shown;
    auto typing = AnimTypeWords::Do(label, "<color=red>ab</color>cde", true, [&done] { done = true; });
    double start = rt.time();
    std::vector<double> at;
    // A text is recorded only when it differs from the last one, together with the time it
    // appeared.
    while (!done && rt.time() - start < 2) {
        if (shown.empty() || shown.back() != label->text()) {
            shown.push_back(label->text());
            at.push_back(rt.time() - start);
        }
        rt.Step(0.001f);
    }
    // Tags are not typed as characters. An open tag is closed in every partial text, so the label
    // never shows broken markup.
    EXPECT_EQ(shown, (std::vector<std::string>{"<color=red>a</color>", "<color=red>ab</color>",
                                               "<color=red>ab</color>c", "<color=red>ab</color>cd",
                                               "<color=red>ab</color>cde"}));
    ASSERT_EQ(at.size(), 5u);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.07, 0.002);
    // The first character appears at once and each of the five is followed by a wait, so 5 times
    // 0.07 gives 0.35.
    EXPECT_NEAR(rt.time() - start, 0.35, 0.01) << "the completion after the fifth wait";
    EXPECT_EQ(CountSounds("audio_common_click"), 5);
}

TEST_F(RevealTest, TypedWordsSpeedUpToAThirdAndAnEmptyTextEndsAtOnce) {
    bool done = false;
    auto typing = AnimTypeWords::Do(label, std::string(10, 'x'), true, [&done] { done = true; });
    // 0.0705 s is just past the first wait of 0.07, so the second of the ten is under way when the
    // speed changes.
    rt.RunFor(0.0705, 0.001f);
    typing->SpeedUp();
    // The wait under way ends as it was; the other eight take a third.
    EXPECT_NEAR(Until(done), 0.07 + 8 * 0.07 / 3, 0.015);

    bool empty = false;
    auto none = AnimTypeWords::Do(label, "", false, [&empty] { empty = true; });
    // The completion has already run inside Do, without a single frame, and even though animation
    // is off.
    EXPECT_TRUE(empty);
    EXPECT_FALSE(none->running());
    EXPECT_EQ(label->text(), "");
}

TEST_F(RevealTest, StartingTypedWordsAgainStopsTheFirstRun) {
    int first = 0, second = 0;
    auto typing = AnimTypeWords::Do(label, "abcdef", true, [&first] { ++first; });
    rt.RunFor(0.1, 0.001f);
    // The second start comes while the first text is still being typed. The first completion must
    // be dropped, or the caller would be told twice.
    typing->DoAnim([&second] { ++second; }, 0.1f, false);
    rt.RunFor(1, 0.001f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(label->text(), "abcdef");
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
