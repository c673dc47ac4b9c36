/*
 * Checks the device side of the game: motion, focus and key events delivered to listeners, and the
 * native bridge with its dialog, toast and forwarded calls. Device state such as the gyroscope
 * readings is static, so tests set it directly and then step the runtime to let the event hub poll
 * it. Listeners are removed by passing the same callback that was added.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/device.h"
#include "engine/platform/overlays.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "framework/native/native_api.h"
#include "framework/native/native_event.h"

namespace NorraModules {
namespace {

using engine::platform::Overlays;

class DeviceTest : public kitchen_test::Test {
protected:
    DeviceTest() {
        engine::Debug::SetStderr(false);
        runtime = std::make_unique<engine::Runtime>();
    }
    // The runtime is destroyed inside the muted stretch, and stderr is turned on again for
    // whatever test comes next.
    ~DeviceTest() override {
        runtime.reset();
        engine::Debug::SetStderr(true);
    }
    std::unique_ptr<engine::Runtime> runtime;
};

// The angle follows x and y: gravity along -y gives 0, +x 90, +y 180 and -x 270. A device lying
// flat gives -1, which means z within the tolerance of 1: 0.996 is off by 0.004, under 0.005,
// while 0.99 is off by 0.01 and still yields an angle. Negative zero must give 0, not 360.
TEST(NativeEventAngle, GravityMapsToTheDocumentedAngles) {
    struct Case {
        float x, y, z;
        int angle;
    } cases[] = {
        {0, -1, 0, 0},      {1, 0, 0, 90},       {-1, 0, 0, 270},     {0, 0, -0.999f, -1}, {0, 0, 0.996f, -1},
        {0, -0.14f, 0.99f, 0},   {-0.0f, -1, 0, 0},   {0, 1, 0, 180},      {0.7071f, -0.7071f, 0, 45},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NativeEvent::AngleOf(c.x, c.y, c.z, 0.005f), c.angle) << c.x << "," << c.y << "," << c.z;
}

TEST_F(DeviceTest, TheGyroscopeRunsWhileASpeedOrAngleListenerExists) {
    engine::Gyroscope::supported = true;
    auto* hub = NativeEvent::Inst();
    std::vector<float> speeds;
    std::vector<int> angles;
    // Kept in variables because removal looks for an equal callback, and a second lambda with the
    // same body would not be equal.
    Callback<void(float)> speed = [&](float s) { speeds.push_back(s); };
    Callback<void(int)> angle = [&](int a) { angles.push_back(a); };
    hub->AddSpeedListener(speed);
    EXPECT_TRUE(hub->useGyro);
    EXPECT_TRUE(engine::Gyroscope::enabled);
    hub->AddAngleListener(angle);
    engine::Gyroscope::userAcceleration = {0.3f, 0.4f, 0};
    engine::Gyroscope::gravity = {1, 0, 0};
    runtime->RunFor(0.3, 0.02f);  // two periods of 0.125 s, each resumed on the frame after it
    // With 0.02 s frames the 0.125 s periods end at 0.14 s and 0.28 s; a third would come after
    // the 0.3 s run.
    ASSERT_EQ(speeds.size(), 2u);
    // The acceleration (0.3, 0.4, 0) has length 0.5, and the reported speed is 30 times that.
    EXPECT_FLOAT_EQ(speeds[0], 0.5f * 30);
    // An unchanged angle is reported again each period.
    EXPECT_EQ(angles, (std::vector<int>{90, 90}));
    hub->RemoveSpeedListener(speed);
    // The angle listener still needs the gyroscope; it is switched off when the last of the two
    // goes.
    EXPECT_TRUE(hub->useGyro);
    hub->RemoveAngleListener(angle);
    EXPECT_FALSE(hub->useGyro);
    EXPECT_FALSE(engine::Gyroscope::enabled);
    // Long enough for several periods, so a poll still running would add angles.
    runtime->RunFor(0.5, 0.02f);
    EXPECT_EQ(angles.size(), 2u);
}

TEST_F(DeviceTest, WithoutAGyroscopeListenersAreKeptAndNeverCalled) {
    auto* hub = NativeEvent::Inst();
    int calls = 0;
    hub->AddAngleListener([&](int) { ++calls; });
    EXPECT_FALSE(hub->useGyro);
    runtime->RunFor(1.0, 0.02f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(hub->Name(), "Standard");
}

TEST_F(DeviceTest, FocusReachesListenersAddedFromAnotherThreadAndEscapeIsTheBackKey) {
    auto* hub = NativeEvent::Inst();
    std::vector<bool> focus;
    std::vector<std::string> keys;
    Callback<void(bool)> onFocus = [&](bool f) { focus.push_back(f); };
    std::thread other([&] {
        // The rounds leave no listener behind, so the one added afterwards must hear each focus
        // change exactly once. A missed removal would show up as extra entries.
        for (int i = 0; i < 50; ++i) {
            hub->AddFocusListener(onFocus);
            hub->RemoveFocusListener(onFocus);
        }
        hub->AddFocusListener(onFocus);
        hub->AddKeyListener([&](const std::string& k) { keys.push_back(k); });
    });
    other.join();
    runtime->SetApplicationFocus(false);
    runtime->SetApplicationFocus(true);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    runtime->Step(0.02f);
    EXPECT_EQ(keys, (std::vector<std::string>{"Escape"}));
}

TEST_F(DeviceTest, TheBridgeIsMadeOnceAndItsDialogAnswersThePlayersChoice) {
    INativeAPI* api = NativeAPI::Inst();
    // Asking twice must give the same bridge object.
    EXPECT_EQ(api, NativeAPI::Inst());
    std::vector<bool> answers;
    api->Dialog("提示", "确定退出吗?", [&](bool ok) { answers.push_back(ok); }, "确定", "取消");
    ASSERT_NE(Overlays::Find("NativeDialog"), nullptr);
    EXPECT_TRUE(Overlays::Press("Btn_Cancel"));
    // Pressing a button closes the dialog as well as answering.
    EXPECT_EQ(Overlays::Find("NativeDialog"), nullptr);
    api->Dialog("提示", "再来一次", [&](bool ok) { answers.push_back(ok); }, "确定", "取消");
    EXPECT_TRUE(Overlays::Press("Btn_Confirm"));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // Without a callback a choice only closes the dialog.
    api->Dialog("提示", "无回调", nullptr, "确定", "");
    // This dialog has no cancel button to press, so it stays open for the confirm press below.
    EXPECT_FALSE(Overlays::Press("Btn_Cancel"));
    EXPECT_TRUE(Overlays::Press("Btn_Confirm"));
}

TEST_F(DeviceTest, AToastGoesAwayOnTheRealClockEvenWhenTheGameIsPaused) {
    NativeAPI::Inst()->Message("已复制");
    runtime->Step(0.02f);
    EXPECT_NE(Overlays::Find("Toast"), nullptr);
    // At scale 0 game time stands still, so a toast timed by it would still be showing after 2.1
    // s.
    runtime->SetTimeScale(0);
    runtime->RunFor(2.1, 0.05f);
    EXPECT_EQ(Overlays::Find("Toast"), nullptr);
}

TEST_F(DeviceTest, VibrateRestartAndVersionGoToTheNativeHelper) {
    std::vector<std::string> calls;
    // These hooks refer to locals of this test, so they are valid only until it returns.
    BaseNativeAPI::androidCall = [&](const std::string& m, const std::vector<std::string>&) { calls.push_back(m); };
    bool restarted = false;
    engine::NativeHelper::onRestart = [&] { restarted = true; };
    INativeAPI* api = NativeAPI::Inst();
    api->Vibrate(true);
    api->Restart();
    EXPECT_EQ(api->GetVersionCode(), 380);
    EXPECT_EQ(engine::NativeHelper::vibrations, 1);
    EXPECT_TRUE(restarted);
    // Each request is seen twice, once as a forwarded call by name and once as its effect in the
    // helper, in the order it was made.
    EXPECT_EQ(calls, (std::vector<std::string>{"vibrate", "restart", "getVersionCode"}));
}

}  // namespace
}  // namespace NorraModules
