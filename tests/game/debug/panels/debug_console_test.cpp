// The debug console of debug builds: the log intake from many threads, the formatting of a line,
// the level filters, the search, the cut of long lines and the trim of each level, the group
// builders, and the hidden toggle: its quick taps, fade, key and drag; and the teardown log.
#if KITCHEN_DEBUG_PANELS
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <set>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/platform/device.h"
#include "engine/platform/overlays.h"
#include "framework/native/native_api.h"
#include "framework/native/native_event.h"
#include "framework/purchasing/iap_manager.h"
#include "game/debug/panels/debug_ui_base.h"
#include "game/debug/panels/test_pages.h"
#include "game/shop/pay_manager.h"
#include "tests/game/restaurant/sample_map_support.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Follows a log line from the intake queue into the console's list for its level and on to the
// text shown, then checks the controls and pages around it. The first tests use DebugLogQueue
// alone; most others open the console in a fixture, log through engine::Debug and run a frame,
// since the console takes queued lines in its frames. Quick taps are simulated by passing times,
// the rest by queued keys, pointer events or direct calls. Formatting turns spaces into no-break
// ones, so text looked for in a line must be built with this constant.
const std::string kNbsp = "\u00A0";

TEST(DebugLogQueue, ConcurrentWritersLoseNothingAndKeepTheirOwnOrder) {
    DebugLogQueue queue;
    constexpr int kThreads = 6, kLines = 2000;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([&queue, t] {
            // Odd lines are warnings and even ones plain logs, so the expected level can later be
            // worked out from the number in the text.
            for (int i = 0; i < kLines; ++i)
                queue.Intake(i % 2 ? engine::LogType::Warning : engine::LogType::Log,
                             "w" + std::to_string(t) + "#" + std::to_string(i));
        });
    std::vector<DebugLogQueue::Entry> taken;
    // The main thread takes while they write, as the console's frames do.
    while (taken.size() < static_cast<size_t>(kThreads * kLines)) {
        for (auto& e : queue.TakeAll()) taken.push_back(std::move(e));
        std::this_thread::yield();
    }
    for (auto& w : writers) w.join();
    // Once the writers have ended, a last take empties the queue, so a line delivered twice would
    // push the count past 6 * 2000 = 12,000.
    for (auto& e : queue.TakeAll()) taken.push_back(std::move(e));
    ASSERT_EQ(taken.size(), static_cast<size_t>(kThreads * kLines));
    // Holds the line number expected next from each writer. Writers may interleave freely, but
    // each one's numbers must rise by one from 0, which rules out gaps and repeats too.
    std::vector<int> next(kThreads, 0);
    for (const auto& e : taken) {
        const size_t w = e.text.find(kNbsp + "w");
        ASSERT_NE(w, std::string::npos) << e.text;
        const std::string body = e.text.substr(w + kNbsp.size() + 1);
        const int thread = std::stoi(body.substr(0, body.find('#')));
        const int line = std::stoi(body.substr(body.find('#') + 1));
        ASSERT_EQ(line, next[thread]) << "thread " << thread << " out of order";
        EXPECT_EQ(e.level, line % 2 ? WARN : INFO);
        ++next[thread];
    }
}

TEST(DebugLogQueue, ALineIsStampedOnATwelveHourClockWithNoBreakSpaces) {
    // Hour 0 is printed as 12 and hour 13 as 01, with no mark for morning or afternoon, so
    // midnight and noon look alike.
    struct Case {
        int hour, minute, second;
        const char* stamp;
    } cases[] = {{13, 5, 9, "[01:05:09]"}, {0, 0, 0, "[12:00:00]"}, {12, 30, 59, "[12:30:59]"}, {9, 41, 7, "[09:41:07]"}};
    for (const Case& c : cases) {
        std::tm local{};
        // tm_year counts from 1900 and tm_mon from 0. With tm_isdst at -1, mktime works out itself
        // whether summer time applies, so the hour given is not shifted.
        local.tm_year = 126, local.tm_mon = 6, local.tm_mday = 1;
        local.tm_hour = c.hour, local.tm_min = c.minute, local.tm_sec = c.second, local.tm_isdst = -1;
        EXPECT_EQ(DebugLogQueue::Format("a b  c", std::mktime(&local)), std::string(c.stamp) + kNbsp + "a" + kNbsp + "b" + kNbsp + kNbsp + "c");
    }
    // These two log types have no level of their own and are listed with the errors.
    EXPECT_EQ(DebugLogQueue::LevelOf(engine::LogType::Assert), ERROR);
    EXPECT_EQ(DebugLogQueue::LevelOf(engine::LogType::Exception), ERROR);
}

// Gives each test an open console. The pointer is borrowed: tests reach into the console's members
// but don't delete it.
class DebugConsole : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The tests log hundreds of lines, so the copy to standard error is off while they run.
        // The switch is class-wide, so TearDown turns it on again.
        engine::Debug::SetStderr(false);
        Manager();
        console = Open<DebugUIBase>("DebugUI");
        ASSERT_NE(console, nullptr);
    }
    void TearDown() override {
        UITest::TearDown();
        engine::Debug::SetStderr(true);
    }
    // Gives the lines of one level in list order, oldest first. Entries that hold no object are
    // skipped, so the result can be shorter than the list itself.
    std::vector<TextExpend*> Lines(int level) {
        std::vector<TextExpend*> out;
        for (auto& r : console->logs[level])
            if (r) out.push_back(r.get());
        return out;
    }
    DebugUIBase* console = nullptr;
};

TEST_F(DebugConsole, EachLevelKeepsAtMost200LinesTrimmedTo150) {
    // 201 lines pass the limit by one, and the trim then drops 201 - 150 = 51 of them, numbers 0
    // to 50. That leaves 51 as the first and 200 as the last.
    for (int i = 0; i < 201; ++i) engine::Debug::Log("info " + std::to_string(i));
    for (int i = 0; i < 200; ++i) engine::Debug::LogWarning("warn " + std::to_string(i));
    Frames(1);
    EXPECT_EQ(console->LineCount(INFO), 150u);
    EXPECT_EQ(console->LineCount(WARN), 200u) << "200 lines are no trim";
    EXPECT_NE(Lines(INFO).front()->text.find("info" + kNbsp + "51"), std::string::npos) << "the oldest went";
    EXPECT_NE(Lines(INFO).back()->text.find("info" + kNbsp + "200"), std::string::npos);
}

TEST_F(DebugConsole, AFilteredLevelIsLostAndTheSearchIsCaseSensitive) {
    console->SetLevel(WARN, false);
    engine::Debug::LogWarning("lost");
    // The level is back on before the frame runs, so the filter must already have acted when the
    // line was logged, not when it was taken.
    console->SetLevel(WARN, true);
    Frames(1);
    EXPECT_EQ(console->LineCount(WARN), 0u) << "a warning logged while filtered out never shows";

    engine::Debug::Log("Found ABC");
    engine::Debug::Log("found abc");
    Frames(1);
    // The text is set without its change event, so ApplyVisibility has to be called by hand to
    // search the lines already listed.
    console->input_logSearch->SetTextWithoutNotify("abc");
    console->ApplyVisibility();
    std::vector<TextExpend*> lines = Lines(INFO);
    ASSERT_GE(lines.size(), 2u);
    // Counted from the end, because other lines may have been logged before these two.
    TextExpend* upper = lines[lines.size() - 2];
    TextExpend* lower = lines.back();
    EXPECT_FALSE(upper->gameObject()->activeSelf());
    EXPECT_TRUE(lower->gameObject()->activeSelf());
    // The line still matches the search, but to be visible it must pass the level filter as well.
    console->SetLevel(INFO, false);
    EXPECT_FALSE(lower->gameObject()->activeSelf()) << "a filter hides the lines it covers";
}

TEST_F(DebugConsole, LongLinesAreCutUntilClickedAndCopiedWhole) {
    // A stamp such as "[01:05:09]" has 10 characters and the space makes 11, so a body of 189
    // gives a line of exactly 200 and one of 190 gives 201.
    const std::string whole200(200 - 11, 'x'), whole201(201 - 11, 'y');  // the stamp and its space are 11 characters
    engine::Debug::Log(whole200);
    engine::Debug::LogError(whole201);
    Frames(1);
    TextExpend* fits = Lines(INFO).back();
    TextExpend* cut = Lines(ERROR).back();
    EXPECT_EQ(TextExpend::Length(fits->text), 200u);
    EXPECT_TRUE(fits->IsShowAll);
    EXPECT_EQ(fits->Shown(), "<color=#ffffff>" + fits->text + "</color>");
    EXPECT_FALSE(cut->IsShowAll);
    // The limit covers the log text alone; the colour tag and the dots come on top. Here the dots
    // replace just the last of the 201 characters.
    EXPECT_EQ(cut->Shown(), "<color=#FF0000>" + TextExpend::Head(cut->text, 200) + "...</color>");
    // The click that unfolds a line also copies it, and the clipboard gets the bare text without
    // tag or dots.
    cut->OnClicked();
    EXPECT_TRUE(cut->IsShowAll);
    EXPECT_EQ(NorraModules::BaseNativeAPI::lastClipboardText, cut->text);
    cut->OnClicked();
    EXPECT_FALSE(cut->IsShowAll);
    fits->OnClicked();
    EXPECT_TRUE(fits->IsShowAll) << "a short line does not change";
    // Characters, not bytes.
    EXPECT_EQ(TextExpend::Length("价格x"), 3u);
    // Each of the two Chinese characters takes three bytes in UTF-8, so the string has 7 bytes but
    // 3 characters, and a cut by bytes would split the first one.
    EXPECT_EQ(TextExpend::Head("价格x", 1), "价");
}

TEST_F(DebugConsole, GroupsBuildControlsWithLiveLabels) {
    int presses = 0, changes = 0;
    std::string seen;
    int tick = 0;
    console->toggle->SetIsOn(true);  // the panels show
    // With true the group starts open; the one created further down without it starts closed.
    DebugUIBase::Group& g = console->CreateGroup("测试组", true);
    EXPECT_EQ(&console->CreateGroup("测试组"), &g) << "a name in use gives its group";
    g.Text([&] { return "tick " + std::to_string(tick); })
        .Button("按钮", [&] { ++presses; })
        .Toggle("开关", [&](bool) { ++changes; }, true)
        .Input("输入链接", "link", "http://a", [&](engine::InputField& f) { seen = f.text(); })
        .Empty();
    EXPECT_EQ(g["link"], "http://a");
    // The toggle is built in the on state, and setting that state must not reach the listener.
    EXPECT_EQ(changes, 0) << "the first state runs no action";
    // The label was given as a function, which a frame calls again while the group shows, so
    // changing tick is enough to change the text.
    tick = 5;
    Frames(1);
    ASSERT_FALSE(g.updateFunc.empty());
    EXPECT_EQ(g.updateFunc.front().first->text(), "tick 5");
    // A hidden group's labels wait until it shows.
    DebugUIBase::Group& closed = console->CreateGroup("关闭的组");
    closed.Text([&] { return "t" + std::to_string(tick); });
    tick = 6;
    Frames(1);
    // The label was filled in once when it was made, at tick 5; the frame at tick 6 passes it over
    // because its group is closed.
    EXPECT_EQ(closed.updateFunc.front().first->text(), "t5");
}

TEST_F(DebugConsole, TheToggleOpensOnTheEleventhQuickPress) {
    ASSERT_FALSE(console->toggle->isOn());
    float t = 10;
    for (int i = 0; i < 10; ++i, t += 0.15f) console->CountPress(t);
    EXPECT_FALSE(console->toggle->isOn()) << "ten presses";
    console->CountPress(t);
    EXPECT_TRUE(console->toggle->isOn()) << "the eleventh";
    EXPECT_TRUE(console->panels->activeSelf());
    console->Hide();
    EXPECT_FALSE(console->panels->activeSelf());
    // A pause starts the count again.
    for (int i = 0; i < 6; ++i, t += 0.15f) console->CountPress(t);
    // The loop has already added 0.15, so the gap is 0.65 s. Six presses before it and ten after
    // make sixteen, but the ten since the pause are one short of opening.
    t += 0.5f;
    for (int i = 0; i < 10; ++i, t += 0.15f) console->CountPress(t);
    EXPECT_FALSE(console->toggle->isOn());
}

// The hidden toggle fades out over 5 s while off and stands whole while on; the keypad's * flips it; a
// drag moves it by the pointer's movement in canvas units and leaves it untappable until the drag ends;
// a torn-down object carrying the teardown log names itself in an error line.
TEST_F(DebugConsole, TheToggleFadesFlipsOnTheKeypadStarAndDragsAndATeardownIsLogged) {
    engine::CanvasGroup* fade = console->toggleCanvasGroup.get();
    ASSERT_NE(fade, nullptr);
    fade->alpha = 1;
    // Sixty frames stand for one second, and a fade of 5 s loses 0.2 in it. The 300 frames that
    // follow last longer than the 4 s left, so alpha must also stop at 0.
    Frames(60);
    EXPECT_NEAR(fade->alpha, 0.8f, 0.02f) << "a fifth in a second";
    Frames(300);
    EXPECT_FLOAT_EQ(fade->alpha, 0.0f);
    console->toggle->SetIsOn(true);
    Frames(1);
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();  // reads the keys
    // The flip comes with the release, so the key needs one frame down and one frame up.
    engine::Input::QueueKey(engine::KeyCode::KeypadMultiply, true);
    Frames(1);
    engine::Input::QueueKey(engine::KeyCode::KeypadMultiply, false);
    Frames(1);
    EXPECT_FALSE(console->toggle->isOn()) << "released: flipped off";
    EXPECT_FALSE(console->panels->activeSelf());

    auto* drag = console->toggle->gameObject()->GetComponent<PointerDrag>();
    ASSERT_NE(drag, nullptr);
    // The canvas is designed for 1080 by 1920, and the smaller ratio makes it fit whole. Pixels
    // become canvas units by dividing by it: on a 540 by 1920 screen the scale is 0.5, so 10
    // pixels move the toggle 20 units.
    const float scale = std::min(engine::Screen::width / 1080.0f, engine::Screen::height / 1920.0f);
    EXPECT_FLOAT_EQ(drag->canvasScale, 1.0f / scale);
    const engine::Vector3 from = drag->transform()->localPosition;
    engine::PointerEventData e;
    e.delta = {10, -4};
    drag->OnBeginDrag(e);
    EXPECT_FALSE(console->toggle->interactable());
    // OnBeginDrag got the same event, yet the position must have moved by one delta, not two, so
    // only this call applies it.
    drag->OnDrag(e);
    EXPECT_FLOAT_EQ(drag->transform()->localPosition.x, from.x + 10 * drag->canvasScale);
    EXPECT_FLOAT_EQ(drag->transform()->localPosition.y, from.y - 4 * drag->canvasScale);
    drag->OnEndDrag(e);
    EXPECT_TRUE(console->toggle->interactable());

    engine::GameObject* probe = engine::GameObject::Create("探针");
    probe->AddComponent<DesotryLog>();
    // The object is torn down at once, so its error line is already queued when the next frame
    // fills the list.
    engine::Object::DestroyImmediate(probe);
    Frames(1);
    std::vector<TextExpend*> errors = Lines(ERROR);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back()->text.find(std::string(DesotryLog::kPrefix) + "探针"), std::string::npos) << errors.back()->text;
}

// The service pages beside the console: one closed group each.
TEST_F(DebugConsole, TheServicePagesBuildTheirGroups) {
    for (const char* name : {"广告相关", "登录相关", "原生相关", "工具相关"}) {
        DebugUIBase::Group* g = console->GetGroup(name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_FALSE(g->content->gameObject()->activeSelf()) << name;
    }
    // Signed out, both sign-in lines say so.
    const auto& auth = console->GetGroup("登录相关")->updateFunc;
    ASSERT_GE(auth.size(), 4u);  // the default service, its button, then the two lines
    EXPECT_EQ(auth[2].first->text(), "NULL");
    EXPECT_EQ(auth[3].first->text(), "Type: NULL");
}

// The native page: the frame-rate button starts at 60 and alternates; the speed toggle listens to the
// device's speed only while on, and on again after an off.
TEST_F(DebugConsole, TheNativePagesFrameRateAlternatesAndItsSpeedToggleListensOnlyWhileOn) {
    console->toggle->SetIsOn(true);
    DebugUIBase::Group* g = console->GetGroup("原生相关");
    ASSERT_NE(g, nullptr);
    // Labels of a closed group are not refreshed, so the group must be open for the speed text to
    // follow the value.
    g->content->gameObject()->SetActive(true);
    // A control by the start of its label (the label sits on the button or the toggle).
    auto control = [g](const std::string& prefix) -> engine::GameObject* {
        // Calls the label's function instead of reading the text on screen, so the search sees the
        // current value. The comparison with 0 makes it a test for the start of the label; the
        // first match wins, and null means none.
        for (auto& [text, label] : g->updateFunc)
            if (text && label().rfind(prefix, 0) == 0) return text->transform()->parent()->gameObject();
        return nullptr;
    };
    engine::GameObject* frame = control("帧率: ");
    ASSERT_NE(frame, nullptr);
    // The rate is engine-wide, so it is saved here and put back once the three rates are recorded.
    const int rate = engine::Application::targetFrameRate;
    std::vector<int> rates;
    for (int i = 0; i < 3; ++i) {
        frame->GetComponent<ButtonExt>()->onClick.Invoke();
        Frames(1);
        rates.push_back(engine::Application::targetFrameRate);
    }
    engine::Application::targetFrameRate = rate;
    EXPECT_EQ(rates, (std::vector<int>{60, 30, 60}));

    engine::GameObject* speedRow = control("速度: ");
    ASSERT_NE(speedRow, nullptr);
    auto* speed = speedRow->GetComponent<engine::Toggle>();
    auto* page = console->gameObject()->GetComponent<NorraModules::TestNative>();
    ASSERT_TRUE(speed && page);
    NorraModules::NativeEvent* device = NorraModules::NativeEvent::Inst();
    // Raises the event as the device would. With the toggle still off nobody listens, so 1.5 must
    // not arrive.
    device->CallSpeedEvent(1.5f);
    EXPECT_FLOAT_EQ(page->speed, 0) << "off at first: not listening";
    speed->SetIsOn(true);
    device->CallSpeedEvent(2.5f);
    EXPECT_FLOAT_EQ(page->speed, 2.5f);
    Frames(1);
    EXPECT_EQ(speedRow->GetComponentInChildren<TextExt>()->text(), "速度: 2.5");
    speed->SetIsOn(false);
    device->CallSpeedEvent(7);
    EXPECT_FLOAT_EQ(page->speed, 2.5f) << "off: its listener is gone";
    // Switching off removed the listener, so switching on must add it again: 7 was missed, 3 gets
    // through.
    speed->SetIsOn(true);
    device->CallSpeedEvent(3);
    EXPECT_FLOAT_EQ(page->speed, 3.0f) << "on again";
}

TEST(DebugTestTools, OnlyWebLinksAreOpened) {
    struct Case {
        const char* text;
        bool opened;
    } cases[] = {{"https://example.org/a", true}, {"http://127.0.0.1:8080", true}, {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false}, {"", false}, {"rm -rf /", false}, {" https://x", false}};
    for (const Case& c : cases) EXPECT_EQ(NorraModules::TestTools::OpenLink(c.text), c.opened) << c.text;
}

TEST(DebugTestPay, TheSetUpsProductsTheirStoreIdsAndPlaceholderData) {
    // The store id is a fixed prefix followed by the product id in lower case.
    EXPECT_EQ(NorraModules::TestPay::StoreId("Diamond_1"), "com.quillon.kitchen.diamond_1");
    struct Case {
        const char* id;
        const char* price;
        const char* title;
        double value;
    } cases[] = {{"test", "￥1", "1元测试", 1}, {"diamond_2", "￥30", "一小堆钻石", 30}, {"dailyGift_cash", "￥1", "每日钞票礼包", 1},
                 {"other", "￥6", "测试标题", 6}};
    for (const Case& c : cases) {
        // An id without an entry of its own, such as "other", still gets data: the general title
        // and a price of 6.
        auto data = NorraModules::TestPay::Placeholder(c.id);
        ASSERT_TRUE(data) << c.id;
        EXPECT_EQ(data->localizedPriceString, c.price) << c.id;
        EXPECT_EQ(data->localizedTitle, c.title) << c.id;
        EXPECT_EQ(data->isoCurrencyCode, "CNY") << c.id;
        EXPECT_DOUBLE_EQ(data->localizedPrice, c.value) << c.id;
    }
}

TEST_F(DebugConsole, ThePurchasePageRegistersThePlaceholderProductsAndBuysTheGamesProducts) {
    ASSERT_NE(console->GetGroup("内购相关"), nullptr);
    ASSERT_NE(console->GetGroup("内购道具"), nullptr);
    // This is the static function of TestPay, not the fixture's SetUp; it fills the shared
    // IAPManager read below.
    NorraModules::TestPay::SetUp();
    auto& iap = *NorraModules::IAPManager::Inst();
    for (const char* id : {"test", "diamond_1", "error"}) EXPECT_TRUE(iap.presetProducts.ContainsKey(id)) << id;
    ASSERT_TRUE(iap.restoreCallback);
    EXPECT_TRUE(iap.restoreCallback(nullptr)) << "every restore is accepted on the test page";
}

// The native page's capture: nothing is shared when nothing can draw the screen; with a capture the
// file lands in "share" of the data folder and is shared a second of game time later.
TEST_F(DebugConsole, TheScreenIsCapturedIntoTheShareFolderAndSharedASecondLater) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path data = fs::temp_directory_path() / ("kitchen-share-" + std::to_string(::getpid()));
    fs::remove_all(data);
    engine::Application::persistentDataPath = data.string();
    // With no capture installed the returned path is empty, and 90 frames, a second and a half,
    // pass without a new overlay.
    engine::ScreenCapture::Install(nullptr);
    const size_t overlays = engine::platform::Overlays::OpenNames().size();
    EXPECT_EQ(NorraModules::TestNative::ShareScreenshot(), "");
    Frames(90);
    EXPECT_EQ(engine::platform::Overlays::OpenNames().size(), overlays) << "nothing shared without a picture";

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when its existence is reported. A stream creates no folders, so "share" must exist before
    // this runs.
    engine::ScreenCapture::Install([](const std::string& path) {
        std::ofstream(path) << "png";
        return fs::exists(path);
    });
    const std::string file = NorraModules::TestNative::ShareScreenshot();
    // The capture can go at once: the picture is already written, and the later share needs only
    // the file.
    engine::ScreenCapture::Install(nullptr);
    EXPECT_EQ(file, (data / "share" / "screenshot.png").string());
    EXPECT_TRUE(fs::exists(file));
    // Half a second, still too early; the 60 frames after it bring the total to a second and a
    // half.
    Frames(30);
    EXPECT_EQ(engine::platform::Overlays::OpenNames().size(), overlays) << "not before the second";
    Frames(60);
    EXPECT_GT(engine::platform::Overlays::OpenNames().size(), overlays) << "the share sheet's toast";
    fs::remove_all(data);

    NorraModules::TestNative::AutoRotate();
    // The device may turn the screen among the allowed directions, which are upright and both
    // landscapes but not upside down.
    EXPECT_EQ(engine::Orientation::orientation, engine::ScreenOrientation::AutoRotation);
    EXPECT_TRUE(engine::Orientation::autorotateToPortrait);
    EXPECT_TRUE(engine::Orientation::autorotateToLandscapeLeft);
    EXPECT_TRUE(engine::Orientation::autorotateToLandscapeRight);
    EXPECT_FALSE(engine::Orientation::autorotateToPortraitUpsideDown);
}

// Built on the plain test base without a console, so the product list can be read before the
// tables are loaded.
class DebugTestPayProducts : public kitchen_test::Test {};

TEST_F(DebugTestPayProducts, TheBuyButtonsAreTheGamesProductsInItsOrder) {
    engine::Runtime runtime;
    EXPECT_TRUE(NorraModules::TestPay::ProductIds().empty()) << "no shop yet: no buttons";
    ASSERT_TRUE(restaurant_test::LoadSampleTables());
    std::vector<std::string> want;
    for (const Configs::ShopProductItem* row : PayManager::Instance()->productItems) want.push_back(row->goodsID);
    EXPECT_FALSE(want.empty()) << "the sample tables sell products";
    // The lists are compared element by element, so a change of order fails as well as a missing
    // product.
    EXPECT_EQ(NorraModules::TestPay::ProductIds(), want);
    // The tables are class-wide, so they are dropped again for the tests that follow.
    Configs::ResetForTests();
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
#endif
