// Buttons and the small widgets: debounce on game time, lock, actions, press feedback, long-press
// repeats, two-look switches, setting switches and the layout adapters.
#include <stdexcept>

#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/ui/button_ext.h"
#include "game/ui/widgets/button_click_anim.h"
#include "game/ui/widgets/button_on_long_press.h"
#include "game/ui/widgets/button_select_switch.h"
#include "game/ui/widgets/screen_adapters.h"
#include "game/ui/widgets/setting_switcher.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using engine::ui::W;

// The tests share one button on a root canvas and move game time by hand. At() steps the clock
// forward to a chosen time, the test calls the widget's click or pointer method, and the outcome
// is read from local counters, recorded sounds, native calls or active flags. The clock never runs
// backwards, so the times within a test must rise. Widgets that take their parts from fields are
// given them before the first call that uses them.
class ButtonsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Manager();
        canvas = engine::ui::RootCanvas("Canvas", 0);
        button = AddButton(canvas, "Btn", "按钮").Get<ButtonExt>();
    }
    // Runs frames of 0.05 s until the game clock reads `t`.
    void At(float t) {
        while (engine::Time::time() + 1e-4f < t) Frames(1, 0.05f);
    }
    // Toasts: the tips sound is the pop-open clip.
    int Toasts() const { return CountSounds("audio_common_pop_open"); }

    engine::ui::W canvas;
    ButtonExt* button = nullptr;
};

// A rejected click must not restart the debounce window. In the three-click case 2.0 is accepted,
// 2.15 is dropped, and 2.3 is accepted because it is measured from 2.0; measured from 2.15 it
// would be only 0.15 s later and the count would be 1.
TEST_F(ButtonsTest, DebounceOnGameTimeAfterTheVibration) {
    struct Case {
        const char* what;
        std::vector<float> clicks;  // game times
        int accepted;
    } cases[] = {
        {"two clicks 0.1 s apart", {1.0f, 1.1f}, 1},
        {"three clicks 0.15 s apart", {2.0f, 2.15f, 2.3f}, 2},
        {"clicks 0.25 s apart", {3.0f, 3.25f}, 2},
    };
    for (auto& c : cases) {
        int ran = 0;
        // The previous case's action holds a reference to that case's own counter, which is gone
        // by now, so it must be removed before the next click.
        button->RemoveClickListner();
        button->AddClickListner([&] { ++ran; });
        // Vibrations and sounds are counted per case, so both records start empty.
        nativeCalls.clear();
        ForgetSounds();
        for (float t : c.clicks) {
            // At() advances in steps of 0.05 s, so the listed times are multiples of that. A time
            // between steps would be overshot and the gap between clicks would change.
            At(t);
            button->OnClicked();
        }
        EXPECT_EQ(ran, c.accepted) << c.what;
        EXPECT_EQ(CountSounds("audio_common_click"), c.accepted) << c.what;
        // The vibration precedes the debounce check, so dropped clicks count too: the first case
        // accepts one click but vibrates twice.
        EXPECT_EQ(std::count(nativeCalls.begin(), nativeCalls.end(), "vibrate"), static_cast<long>(c.clicks.size())) << c.what << ": every click vibrates";
    }
}

// No click comes before the one at 0.1, yet it is dropped: the window counts from the clock's
// zero. This holds only if set-up leaves the clock below 0.2.
TEST_F(ButtonsTest, AClickInTheFirstFifthOfASecondIsIgnored) {
    int ran = 0;
    button->AddClickListner([&] { ++ran; });
    At(0.1f);
    button->OnClicked();
    EXPECT_EQ(ran, 0);
    At(0.2f);
    button->OnClicked();
    EXPECT_EQ(ran, 1);
}

// The toast is debounced like an action. Clicks at 1.0, 1.1 and 1.25 give one toast, still one,
// then two, since 1.25 is 0.25 s after the last accepted click.
TEST_F(ButtonsTest, ALockedButtonToastsAndRunsNothing) {
    int ran = 0;
    button->AddClickListner([&] { ++ran; });
    button->LockButton(true);
    // Locking with one argument leaves the button interactable, so a click can still arrive and
    // explain the lock.
    EXPECT_TRUE(button->interactable());
    At(1.0f);
    button->OnClicked();
    At(1.1f);
    button->OnClicked();
    EXPECT_EQ(Toasts(), 1);
    At(1.25f);
    button->OnClicked();
    EXPECT_EQ(Toasts(), 2);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(CountSounds("audio_common_click"), 0);
    Frames(1);
    ASSERT_TRUE(MessageUI::Instance);
    EXPECT_EQ(MessageUI::Instance->root->transform()->childCount(), 2) << "two toasts";
    // The second argument decides interactability separately from the lock: here the button is
    // unlocked and still cannot be pressed.
    button->LockButton(false, false);
    EXPECT_FALSE(button->interactable());
}

TEST_F(ButtonsTest, ActionsRunInOrderAndAThrowingOneDoesNotStopTheRest) {
    std::vector<int> order;
    button->AddClickListner([&] { order.push_back(1); });
    // The number is recorded before the throw, so the final list shows that this action ran as
    // well as the one after it.
    button->AddClickListner([&] {
        order.push_back(2);
        throw std::runtime_error("action failed");
    });
    button->AddClickListner([&] { order.push_back(3); }, 0.5f);
    EXPECT_EQ(button->delta(), 0.5f) << "the last call sets the debounce";
    // Three actions sit behind a single engine listener, so their order and the handling of a
    // throw belong to the button's own code.
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
    // The debounce is now 0.5 s and counts from zero as well, so the press has to come later than
    // that.
    At(1.0f);
    button->Press();  // through the engine button, as a tap delivers it
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ButtonsTest, ATapOnTheScreenReachesTheActions) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Input::ResetForTests();
    int ran = 0;
    button->AddClickListner([&] { ++ran; });
    At(1.0f);
    // The button was placed without an offset, so the tap relies on it covering the middle of the
    // screen.
    engine::Vector2 centre{engine::Screen::width / 2.0f, engine::Screen::height / 2.0f};
    engine::Input::QueueMouseButton(0, true, centre);
    Frames(1, 0.05f);
    auto* anim = button->GetComponent<ButtonClickAnim>();
    ASSERT_NE(anim, nullptr) << "the press animation is added on creation";
    Frames(3, 0.05f);
    EXPECT_NEAR(button->transform()->localScale.x, 0.95f, 1e-3) << "pressed in";
    engine::Input::QueueMouseButton(0, false, centre);
    // Four frames give 0.2 s for the release to be delivered and the scale to return.
    Frames(4, 0.05f);
    EXPECT_EQ(ran, 1);
    EXPECT_NEAR(button->transform()->localScale.x, 1.0f, 1e-3) << "sprung back";
}

TEST_F(ButtonsTest, AnInterruptedPressStartsFromTheRestingScale) {
    auto* anim = button->GetComponent<ButtonClickAnim>();
    engine::PointerEventData e;
    anim->OnPointerDown(e);
    Frames(1, 0.05f);  // half-way in
    EXPECT_LT(button->transform()->localScale.x, 1.0f);
    // The second press comes while the scale is still below 1. It must restore the scale at once,
    // with no frame in between; taking the half-pressed size as the resting one would leave the
    // button shrunken for good.
    anim->OnPointerDown(e);
    EXPECT_EQ(button->transform()->localScale.x, 1.0f);
    anim->Clicked();
    Frames(4, 0.05f);
    EXPECT_EQ(button->transform()->localScale.x, 1.0f) << "the pop ends at the resting scale";
}

TEST_F(ButtonsTest, SetActiveAndTheSelectSwitchFollowTheLock) {
    W sw = canvas.Node("Switch");
    auto* select = sw.Add<ButtonSelectSwitch>();
    select->SelectedGo = sw.Node("Selected").go();
    select->NormalGo = sw.Node("Normal").go();
    button->ButtonSelectSwitch = select;
    button->LockButton(true);
    EXPECT_TRUE(select->selected());
    EXPECT_TRUE(select->SelectedGo->activeSelf());
    EXPECT_FALSE(select->NormalGo->activeSelf());
    button->LockButton(false);
    EXPECT_FALSE(select->SelectedGo->activeSelf());
    EXPECT_TRUE(select->NormalGo->activeSelf());

    // A switch with one look only shows or hides that one.
    auto* half = canvas.Node("Half").Add<ButtonSelectSwitch>();
    // NormalGo stays null here, so switching the look has to cope with a missing side.
    half->SelectedGo = canvas.Node("OnlySelected").go();
    half->selected(true);
    EXPECT_TRUE(half->SelectedGo->activeSelf());

    int disables = 0;
    struct Watch : engine::Component {
        int* n;
        explicit Watch(int* c) : n(c) {}
        void OnDisable() override { ++*n; }
    };
    button->gameObject()->AddComponent<Watch>(&disables);
    button->SetActive(true);
    button->SetActive(false);
    // Hiding an already hidden button must not disable its components again, so the count stays at
    // one.
    button->SetActive(false);
    EXPECT_EQ(disables, 1);
}

TEST_F(ButtonsTest, LongPressRepeatsFasterTheLongerItIsHeld) {
    Core::GameLoaded = true;
    auto* lp = canvas.Node("Hold").Add<ButtonOnLongPress>();
    std::vector<double> repeats;
    int clicks = 0;
    lp->onLongPress.AddListener([&] { repeats.push_back(engine::Time::timeAsDouble()); });
    lp->onClick.AddListener([&] { ++clicks; });
    Frames(1, 0.01f);  // its start registers the tick
    engine::PointerEventData e;
    double start = engine::Time::timeAsDouble();
    lp->OnPointerDown(e);
    while (engine::Time::timeAsDouble() - start < 1.0) Frames(1, 0.01f);
    ASSERT_EQ(repeats.size(), 3u) << "about 0.3, 0.6 and 0.9 s";
    // The tolerance is two frames of 0.01 s, since a repeat can only fire on a frame.
    EXPECT_NEAR(repeats[0] - start, 0.3, 0.02);
    lp->OnPointerUp(e);
    // The click is delivered after the release and still counts, although the hold has already
    // produced repeats.
    lp->OnPointerClick(e);
    EXPECT_EQ(clicks, 1) << "released over the button";

    repeats.clear();
    lp->OnPointerDown(e);
    start = engine::Time::timeAsDouble();
    while (engine::Time::timeAsDouble() - start < 6.0) Frames(1, 0.01f);
    // Gives the gap that ends at the first repeat later than the asked time. It returns 0 when
    // there is none, which fails the checks below instead of passing unnoticed.
    auto gapNear = [&](double at) {
        for (size_t i = 1; i < repeats.size(); ++i)
            if (repeats[i] - start > at) return repeats[i] - repeats[i - 1];
        return 0.0;
    };
    // The interval shrinks with the time held: 0.3 s after two seconds, 0.2 s after four and 0.1 s
    // after five and a half.
    EXPECT_NEAR(gapNear(2.0), 0.3, 0.02);
    EXPECT_NEAR(gapNear(4.0), 0.2, 0.02);
    EXPECT_NEAR(gapNear(5.5), 0.1, 0.02);
    size_t held = repeats.size();
    lp->OnPointerExit(e);
    // Half a second at the fastest interval would add about five repeats if the hold were still
    // active.
    Frames(50, 0.01f);
    EXPECT_EQ(repeats.size(), held) << "sliding off stops the repeats";
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, ASettingSwitchFlipsItsSettingAndItsLook) {
    PlayerDataKeys::SetMusic(true);
    W row = canvas.Node("Music");
    // The row sleeps until the type, button and looks are assigned, so the switch wakes with all
    // of them in place.
    row.go()->SetActive(false);
    auto* sw = row.Add<SettingSwitcher>();
    sw->type = eSwitchType::Music;
    sw->Button = button;
    sw->On = row.Node("On").go();
    sw->Off = row.Node("Off").go();
    row.go()->SetActive(true);
    Frames(1, 0.05f);
    EXPECT_TRUE(sw->On->activeSelf());
    EXPECT_FALSE(sw->Off->activeSelf());
    At(1.0f);
    button->OnClicked();
    EXPECT_FALSE(PlayerDataKeys::Music());
    EXPECT_TRUE(sw->Off->activeSelf());
    At(1.5f);
    button->OnClicked();
    EXPECT_TRUE(PlayerDataKeys::Music());
    EXPECT_TRUE(sw->On->activeSelf());
    // Music is on at this point, so the off look can only come from the unknown type and not from
    // the previous state.
    sw->type = static_cast<eSwitchType>(9);
    sw->Refresh();
    EXPECT_TRUE(sw->Off->activeSelf()) << "an unknown setting reads as off";
}

TEST_F(ButtonsTest, AdaptersAndSpinner) {
    W panel = canvas.Node("Panel").Size(10, 10);
    auto* full = panel.Add<UIFullScreenAdapter>();
    (void)full;
    auto* rt = panel.rect();
    EXPECT_EQ(rt->pivot(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rt->anchorMin(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rt->anchorMax(), (engine::Vector2{0.5f, 0.5f}));
    // The size is replaced as soon as the component is added, without a frame in between.
    EXPECT_EQ(rt->sizeDelta(), (engine::Vector2{720, 1280}));

    W fit = canvas.Node("Fit").Anchor(engine::ui::TopLeft).Size(10, 10);
    fit.Add<UILiuHaiAdapter>();
    EXPECT_EQ(fit.rect()->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(fit.rect()->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(fit.rect()->pivot(), (engine::Vector2{0.5f, 0.5f}));

    auto* spin = canvas.Node("Spin").Add<UIRotate>();
    Frames(1, 0.05f);  // start: clockwise
    Frames(10, 0.05f);
    // Ten frames make 0.5 s, so 80 degrees a second gives -40. The tolerance just covers one
    // frame's turn of 4 degrees.
    EXPECT_NEAR(spin->transform()->localEulerAngles.z, -80.0f * 0.5f, 4.1f);

    auto* invisible = canvas.Node("Catcher").Add<TransparencyImage>();
    engine::DrawList list;
    invisible->Draw(list, engine::ScreenMapper{}, 1);
    // Nothing is drawn, yet the image remains a raycast target, so it can catch touches unseen.
    EXPECT_TRUE(list.commands.empty());
    EXPECT_TRUE(invisible->raycastTarget);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
