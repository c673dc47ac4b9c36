// Scripted input: the script's grammar and its refusals, and playing it through the event system at
// several frame rates.
#include "engine/ui/input_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <tuple>

#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "support/test_base.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Tests on this fixture look at the parsed steps alone and never create a Runtime; those on the
// next one step a Runtime frame by frame.
class InputScriptParse : public kitchen_test::Test {};
class InputScriptPlay : public kitchen_test::Test {};

TEST_F(InputScriptParse, BadLinesAreRefusedWithTheirLineAndReason) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"tapp 1 2", "line 1: unknown action 'tapp'"},
        {"# fine\n\ntap 1", "line 3: tap needs a point (x y)"},
        {"tap x 2", "line 1: 'x 2' is not a point (two numbers x y)"},
        {"tap 721 5", "line 1: the point (721, 5) lies outside the 720x1280 screen"},
        {"tap 5 -1", "line 1: the point (5, -1) lies outside the 720x1280 screen"},
        {"wait", "line 1: wait needs one number of seconds"},
        {"wait -1", "line 1: wait -1: seconds must be from 0 to 86400"},
        {"wait nan", "line 1: wait needs one number of seconds"},
        {"wait 3\nat 2", "line 2: at 2 is before the time the script has reached (3 s)"},
        {"press 1 1\ntap 2 2", "line 2: tap while the pointer is already down (release it first)"},
        {"release", "line 1: release without a press"},
        {"press 1 1\nrelease 3", "line 2: release takes no point or one point (x y)"},
        {"hold 1 1", "line 1: hold needs a point and seconds (x y s)"},
        {"hold 1 1 0", "line 1: hold 0: seconds must be a number above 0"},
        {"drag 1 1", "line 1: drag needs two points or more (x1 y1 x2 y2 ...), then optionally 'over S'"},
        {"drag 1 1 2 2 3", "line 1: drag needs two points or more"},
        {"drag 1 1 2 2 over -2", "line 1: drag ... over -2: seconds must be a number above 0"},
        {"key Enterr", "line 1: unknown key 'Enterr'"},
        {"key", "line 1: key needs one key name"},
        {"keyup A", "line 1: keyup A without its keydown"},
        {"keydown A\nkey A", "line 2: key A while the key is already down"},
        {"type", "line 1: type needs the text to type"},
        {"type ab\xE5\xBC", "line 1: type: the text is not UTF-8"},
        {"screenshot", "line 1: screenshot needs one file name (without spaces)"},
        {"quit now", "line 1: quit takes nothing after it"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.script, s, error)) << c.script;
        // rfind with start 0 can match at the beginning alone, so the expected text is a prefix of
        // the message. That is why the case "drag 1 1 2 2 3" can give a shortened reason, while a
        // wrong line number still fails.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " -> " << error;
    }
    InputScript s;
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/play.txt", s, error));
    EXPECT_EQ(error, "cannot read the input script '/nonexistent/play.txt'");
}

// The script has one clock that its lines move on: wait 1 brings it to 1, the tap takes no time,
// the hold runs from 1 to 1.5, the drag from 1.5 to 2.5, and "at 4" sets it to 4. Nothing after
// that takes time, so the remaining steps all stand at 4.
TEST_F(InputScriptParse, ActionsTakeTheirTimeOnTheScriptsClock) {
    InputScript s;
    std::string error;
    // The first line ends in \r\n and the others in \n, so both line endings have to parse.
    ASSERT_TRUE(InputScript::Parse("wait 1\r\n"
                                   "tap 10 20\n"
                                   "hold 30 40 0.5\n"
                                   "drag 0 0 100 0 over 1\n"
                                   "at 4\n"
                                   "type  two  words \n"
                                   "keydown LeftShift\n"
                                   "keydown a\n"
                                   "keyup A\n"
                                   "key F12\n"
                                   "screenshot out.png\n"
                                   "quit",
                                   s, error))
        << error;
    using K = InputStep::Kind;
    // Moves are left out because their number depends on how finely the parser divides a drag,
    // which this list should not fix.
    std::vector<std::pair<K, double>> got;
    for (auto& st : s.steps)
        if (st.kind != K::Move) got.push_back({st.kind, st.at});
    // "key F12" becomes a KeyDown and a KeyUp, while keydown and keyup give one step apiece. The
    // keydown of "a" is matched by the keyup of "A", so key names are read without regard to case
    // there.
    std::vector<std::pair<K, double>> want{{K::Press, 1},      {K::Release, 1},  {K::Press, 1},  {K::Release, 1.5},
                                           {K::Press, 1.5},    {K::Release, 2.5}, {K::Text, 4},  {K::KeyDown, 4},
                                           {K::KeyDown, 4},    {K::KeyUp, 4},     {K::KeyDown, 4}, {K::KeyUp, 4},
                                           {K::Screenshot, 4}, {K::Quit, 4}};
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].first, want[i].first) << i;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << i;
    }
    // A digit names the key in the main row, and an unknown name gives KeyCode::None instead of an
    // error; the refusal of a bad key line is the parser's.
    EXPECT_EQ(InputScript::KeyByName("LeftShift"), KeyCode::LeftShift);
    EXPECT_EQ(InputScript::KeyByName("7"), KeyCode::Alpha7);
    EXPECT_EQ(InputScript::KeyByName("F13"), KeyCode::None);
    // An "at" step keeps its time from the start.
    EXPECT_TRUE(s.steps[s.steps.size() - 8].fromStart);
    // Counted from the end the steps are quit, screenshot, F12 up, F12 down, A up, A down,
    // LeftShift down and the text. So size - 8 is the text right after "at 4", and size - 7 is the
    // next step, which no longer carries the mark. Adding a line to the end of the script shifts
    // both indexes.
    EXPECT_FALSE(s.steps[s.steps.size() - 7].fromStart);
    // The typed text keeps its inner and trailing spaces.
    ASSERT_TRUE(InputScript::Parse("type  two  words ", s, error));
    // One space after "type" separates the action from its text; the second one already belongs to
    // the text.
    EXPECT_EQ(s.steps[0].text, " two  words ");
    // The drag moves at an even pace to its end; its moves carry their own times.
    ASSERT_TRUE(InputScript::Parse("drag 0 0 100 0 100 100 over 1", s, error));
    ASSERT_GE(s.steps.size(), 4u);
    const InputStep& mid = s.steps[s.steps.size() / 2];
    EXPECT_EQ(mid.kind, K::Move);
    // The path runs 100 along x and then 100 along y, so x + y is the distance covered so far. At
    // 200 units in one second a move at 0.5 s should be near (100, 0). The tolerance of 8 allows
    // for the spacing of the moves.
    EXPECT_NEAR(mid.point.x + mid.point.y, 200 * mid.at, 8.0);
    EXPECT_EQ(s.steps.back().point, (Vector2{100, 100}));
    EXPECT_EQ(s.steps.back().line, 1);
}

// A restart goes on with its script: the steps from the line on, as much earlier as the script had run.
TEST_F(InputScriptParse, AResumedScriptGoesOnFromItsLineOnTheSameClock) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("wait 1\ntap 10 20\nwait 2\ntap 30 40\nat 10\nquit\n", s, error)) << error;
    s.ResumeAt(4, 2.5);  // broke off after the first tap, 2.5 s into the script
    using K = InputStep::Kind;
    // The line is compared as well, since a resumed step must still name its line in the whole
    // script, not its place among the steps that are left.
    std::vector<std::tuple<K, double, int>> got;
    for (auto& st : s.steps)
        if (st.kind != K::Move) got.push_back({st.kind, st.at, st.line});
    std::vector<std::tuple<K, double, int>> want{{K::Press, 0.5, 4}, {K::Release, 0.5, 4}, {K::Quit, 7.5, 6}};
    EXPECT_EQ(got, want);
    s.ResumeAt(5, 20);  // later than any step: none is before the new start
    ASSERT_EQ(s.steps.size(), 1u);
    // The second call works on times that are already shifted: 7.5 - 20 would be negative, and is
    // held at 0.
    EXPECT_EQ(s.steps[0].at, 0);
}

// Records what reaches the pad.
struct Pad : Cloneable<Pad>, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, ILongPressHandler,
             IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> log;
    Vector2 dragged;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnLongPress(PointerEventData&) override { log.push_back("long"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    // A run of drag events leaves a single "drag" in the log, so the log does not depend on how
    // many frames the drag took, while the deltas of all of them are still summed.
    void OnDrag(PointerEventData& e) override {
        dragged += e.delta;
        if (log.back() != "drag") log.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

// A button, a text field and a pad; the script taps, types, long-presses and drags as a player would.
// The outcome is the same at every frame rate.
TEST_F(InputScriptPlay, ReachesTheWidgetsThroughTheEventSystemAtAnyFrameRate) {
    // Script points count y from the top, widget positions count it upwards from the middle of the
    // 720x1280 screen. The button at Pos(0, 400) is 640 + 400 = 1040 from the bottom, hence 1280 -
    // 1040 = 240 in the script; in the same way the field is at 440 and the pad at 940. The whole
    // drag stays inside the pad, which spans 160 to 560 across and 740 to 1140 down.
    const char* script =
        "wait 0.5\n"
        "tap 360 240\n"          // the button
        "tap 360 440\n"          // the field
        "type 你好 world\n"
        "key Backspace\n"
        "key Return\n"
        "hold 360 940 0.8\n"     // the pad: a long press
        "drag 200 800 500 800 500 1100 over 0.5\n"
        "screenshot end.png\n"
        "wait 0.2\n"
        "quit\n";
    for (int fps : {60, 24, 250}) {
        SCOPED_TRACE("fps " + std::to_string(fps));
        Resets::ResetAll();
        TextMetrics::Install(nullptr);
        Runtime rt;
        rt.CreateScene("Play");
        // The player's input is taken in through the event system; without this object the script
        // would stay at its first step.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        ui::W root = ui::RootCanvas("Root");
        int clicks = 0;
        root.Button("Go", "Go").Pos(0, 400).Size(200, 100).OnClick([&] { ++clicks; });
        auto* field = root.InputField("Field", "name").Pos(0, 200).Size(400, 80).Get<InputField>();
        std::vector<std::string> submitted;
        field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
        Pad* pad = root.Panel("Pad").Pos(0, -300).Size(400, 400).Add<Pad>();

        InputScript parsed;
        std::string error;
        ASSERT_TRUE(InputScript::Parse(script, parsed, error)) << error;
        std::vector<std::pair<std::string, double>> shots;
        // The player hands the screenshot's file name to this callback. Here it writes no file,
        // but notes the name and the run's time and reports success.
        InputScriptPlayer player(std::move(parsed), [&](const std::string& path) {
            shots.push_back({path, rt.realtimeSinceStartup()});
            return true;
        });
        player.Start(rt);
        // The loop ends after ten seconds of run time even if quit never comes, so a stuck script
        // fails the checks below instead of hanging the test.
        for (int i = 0; i < 10 * fps && !rt.quitRequested(); ++i) rt.Step(1.0f / fps);

        EXPECT_TRUE(rt.quitRequested());
        EXPECT_TRUE(player.finished());
        EXPECT_FALSE(player.failed());
        EXPECT_EQ(clicks, 1);
        // Backspace takes the "d" from "你好 world", and Return then submits what is left.
        EXPECT_EQ(field->text(), "你好 worl");
        EXPECT_EQ(submitted, std::vector<std::string>{"你好 worl"});
        // The hold gives down, long and up, with no click after a long press. The drag gives the
        // other five, with up before end and again no click, although the pointer is released over
        // the pad.
        EXPECT_EQ(pad->log, (std::vector<std::string>{"down", "long", "up", "down", "begin", "drag", "up", "end"}));
        // The margin of 15 leaves room for movement made before the drag began, which OnDrag does
        // not report.
        EXPECT_NEAR(pad->dragged.x, 300, 15);
        EXPECT_NEAR(pad->dragged.y, -300, 15);  // down the screen is y down in screen units
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].first, "end.png");
        // Steps held back by the frame rate push the ones after them back.
        EXPECT_GE(shots[0].second, 1.8 - 1e-6);
        // The waits and durations add up to 0.5 + 0.8 + 0.5 = 1.8 s. Steps that need a frame of
        // their own may add up to 12 frames, which is 0.5 s at 24 frames a second and about 0.05 s
        // at 250.
        EXPECT_LE(shots[0].second, 1.8 + 12.0 / fps + 1e-6);
    }
}

// A press and its release never share a frame, so a tap reads as a press and then a release.
TEST_F(InputScriptPlay, EachPressReleaseKeyAndTextHasAFrameOfItsOwn) {
    Runtime rt;
    rt.CreateScene("Frames");
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    InputScript parsed;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("tap 100 100\ntap 200 200\nkey A\ntype x", parsed, error)) << error;
    InputScriptPlayer player(std::move(parsed));
    player.Start(rt);
    std::vector<std::string> frames;
    for (int i = 0; i < 8; ++i) {
        rt.Step(0.0f);  // no time passes: only frames separate the steps
        std::string f;
        // The position tells the two taps apart, so a press that came out of order would show in
        // the list.
        if (Input::GetMouseButtonDown(0)) f += "press@" + std::to_string(static_cast<int>(Input::mousePosition().x)) + " ";
        if (Input::GetMouseButtonUp(0)) f += "release ";
        if (Input::GetKeyDown(KeyCode::A)) f += "A-down ";
        if (Input::GetKeyUp(KeyCode::A)) f += "A-up ";
        if (!Input::inputString().empty()) f += "text:" + Input::inputString() + " ";
        frames.push_back(f);
    }
    // Two taps, a key and a text make 2 + 2 + 2 + 1 = 7 steps, all due at time 0. They fill seven
    // frames, and the eighth is empty.
    EXPECT_EQ(frames, (std::vector<std::string>{"press@100 ", "release ", "press@200 ", "release ", "A-down ", "A-up ",
                                                "text:x ", ""}));
    EXPECT_TRUE(player.finished());
}

// Without an event system no frame gathers input: the script stays at its first step and says so.
TEST_F(InputScriptPlay, WithoutAnEventSystemTheScriptShowsAsUnfinished) {
    Runtime rt;
    rt.CreateScene("Nothing");
    InputScript parsed;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("# nothing takes it\ntap 10 10\nquit", parsed, error));
    InputScriptPlayer player(std::move(parsed));
    player.Start(rt);
    // Three seconds pass, long after the steps were due, so lack of time is not what holds the
    // script back.
    rt.RunFrames(30, 0.1f);
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(player.nextLine(), 2);
    EXPECT_FALSE(rt.quitRequested());
    // An unfinished script turns the run's exit code 0 into 1. Without a player the given code,
    // here 3, comes back as it is.
    EXPECT_EQ(ScriptExitCode(&player, "play.txt", 0, "test"), 1);
    EXPECT_EQ(ScriptExitCode(nullptr, "", 3, "test"), 3);
}

}  // namespace
