// The screen manager's show and close rules, the layers, the reports and the screen base.
#include <stdexcept>

#include "engine/analytics/analytics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "game/tools/utils.h"
#include "game/core/coroutine_mgr.h"
#include "game/managers/extension_scene_manager.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/screen_adapters.h"
#include "tests/game/ui/ui_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Counts the two lifecycle calls and passes them on to the base, so the real behaviour stays in
// place while a test can tell a first load from a re-show.
class CountingUI : public UIBase {
public:
    int initialized = 0, shown = 0;
    std::function<void()> onInitialize;
    void Initialize() override {
        ++initialized;
        UIBase::Initialize();
        if (onInitialize) onInitialize();
    }
    void Show() override {
        ++shown;
        UIBase::Show();
    }
};

// Adds nothing; its only purpose is to be a different class, so that typed requests for CountingUI
// fail on it.
class OtherUI : public UIBase {};

// Registers small screens under real names, because layers, group closes and reports are decided
// by name.
class UIManagerTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        for (const char* n : {"ShopUI", "TaskUI", "MainUI", "MergeUI", "ActivityMergeMainUI", "ActivitySupplyUI",
                              "ShopPropPanel", "ShopPropPanelX", "LoadingMaskUI", "MaskUI", "LoadingUI", "DialogueUI"})
            RegisterScreen<CountingUI>(n, nullptr, ScreenLook{false});
        // The only screen here with this look; the tests below rely on it having an animator and a
        // backdrop button.
        RegisterScreen<CountingUI>("PopUI", nullptr, ScreenLook{true, true});
        RegisterScreen<OtherUI>("OtherUI", nullptr, ScreenLook{false});
        // The template yields a bare object with no screen component, which is the case of a load
        // that succeeds but can't be used.
        engine::Templates::Register("BrokenUI", [](engine::Transform* p) { return engine::GameObject::Create("x", p); });
        Manager();
    }
    // Null means either that the screen is not showing or that it is of another class.
    CountingUI* Shown(const std::string& n) { return dynamic_cast<CountingUI*>(UIManager::GetShowInstance(n)); }
    // Shows and lets the load complete.
    CountingUI* Open(const std::string& n) {
        // Show only starts the load; the single frame after it lets the template arrive and the
        // screen register itself.
        UIManager::Show(n);
        Frames(1);
        return Shown(n);
    }
};

TEST_F(UIManagerTest, ShowLoadsOnceThenReShowsOnTop) {
    std::vector<UIBase*> answers;
    UIManager::Show("ShopUI", [&](UIBase* ui) { answers.push_back(ui); });
    // Checked before any frame: the name is marked as loading while there is no instance yet.
    EXPECT_TRUE(UIManager::IsLoading("ShopUI"));
    EXPECT_EQ(Shown("ShopUI"), nullptr) << "the template arrives in a later frame";
    Frames(1);
    CountingUI* shop = Shown("ShopUI");
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(UIManager::IsLoading("ShopUI"));
    EXPECT_EQ(shop->UIName, "ShopUI");
    EXPECT_EQ(shop->gameObject()->name, "ShopUI");
    EXPECT_EQ((std::vector<int>{shop->initialized, shop->shown}), (std::vector<int>{1, 1}));
    EXPECT_EQ(answers, std::vector<UIBase*>{shop});
    EXPECT_EQ(CountSounds("audio_common_pop_open"), 1);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Show ShopUI"));

    CountingUI* task = Open("TaskUI");
    // Index 0 is the shop, so the later screen lies above it.
    EXPECT_EQ(task->transform()->GetSiblingIndex(), 1);
    // Hidden by hand, so the re-show has to switch the object on again as well as raise it.
    shop->gameObject()->SetActive(false);
    UIManager::Show("ShopUI", [&](UIBase* ui) { answers.push_back(ui); });
    // No frame has passed since the second Show, so a re-show does its work and answers inside the
    // call.
    EXPECT_EQ(Shown("ShopUI"), shop) << "no second load";
    EXPECT_EQ((std::vector<int>{shop->initialized, shop->shown}), (std::vector<int>{1, 2}));
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), 1) << "moved to the top of its layer";
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(CountNamed("ShopUI"), 1);
}

TEST_F(UIManagerTest, SecondRequestWhileLoadingIsDroppedWithItsCallback) {
    int first = 0, second = 0;
    UIManager::Show("ShopUI", [&](UIBase*) { ++first; });
    UIManager::Show("ShopUI", [&](UIBase*) { ++second; });
    EXPECT_TRUE(Logged(engine::LogType::Error, "ShopUI 加载中"));
    Frames(2);
    CountingUI* shop = Shown("ShopUI");
    ASSERT_NE(shop, nullptr);
    // The first callback ran, the second was dropped for good, and the screen was initialized and
    // shown just once.
    EXPECT_EQ((std::vector<int>{first, second, shop->initialized, shop->shown}), (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(CountNamed("ShopUI"), 1);
}

TEST_F(UIManagerTest, CloseWhileLoadingDestroysTheArrivalAndAnswersNothing) {
    std::vector<UIBase*> answers;
    UIManager::Show("ShopUI", [&](UIBase* ui) { answers.push_back(ui); });
    // There is no object to close yet, so the name is marked and the arrival checks the mark.
    UIManager::Close("ShopUI");
    EXPECT_TRUE(UIManager::IsMarkedToClose("ShopUI"));
    Frames(2);
    // The caller still gets one answer, a null, so it can tell that the request is over.
    EXPECT_EQ(answers, std::vector<UIBase*>{nullptr});
    EXPECT_TRUE(Logged(engine::LogType::Warning, "关闭未关闭的UI==ShopUI"));
    EXPECT_FALSE(UIManager::IsLoading("ShopUI"));
    // The mark must be used up by the arrival; if it stayed, the next show of this name would be
    // destroyed too.
    EXPECT_FALSE(UIManager::IsMarkedToClose("ShopUI"));
    EXPECT_FALSE(UIManager::IsActive("ShopUI"));
    EXPECT_EQ(CountNamed("ShopUI"), 0);

    CountingUI* shop = Open("ShopUI");
    ASSERT_NE(shop, nullptr) << "a later show loads it normally";
    EXPECT_EQ(shop->initialized, 1);
}

TEST_F(UIManagerTest, CloseTwiceSoundsTwiceAndClosesOnce) {
    CountingUI* shop = Open("ShopUI");
    // Opening plays the same clip as closing, so it is forgotten before the closes are counted.
    ForgetSounds();
    UIManager::Close("ShopUI");
    EXPECT_TRUE(shop->isClosing() || !UIManager::IsActive("ShopUI"));
    // The pointer is still usable because no frame has ended since the first close. This call
    // plays its sound but must not run the close steps again.
    shop->Close();
    EXPECT_EQ(CountSounds("audio_common_pop_open"), 2);
    ASSERT_EQ(giftChecks.size(), 1u) << "the gift-pack check runs on the close that closes";
    EXPECT_EQ((std::vector<int>{giftChecks[0].jump, giftChecks[0].gift}), (std::vector<int>{1, 0}));
    EXPECT_FALSE(giftChecks[0].hasCallback);
    Frames(1);
    EXPECT_EQ(CountNamed("ShopUI"), 0);
    // Cleared so that the warning checked below can only come from the lookup after it.
    logs.clear();
    EXPECT_EQ(UIManager::GetShowInstance<CountingUI>("ShopUI"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "ShopUI没有实例化"));
}

TEST_F(UIManagerTest, AnimatedScreenDestroyedBeforeItsAnimationEndsCleanly) {
    UIManager::Show("PopUI");
    Frames(1);
    UIBase* pop = UIManager::GetShowInstance("PopUI");
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(pop->animator);
    engine::Animator* anim = pop->animator.get();  // raw pointers live until the frame ends
    // Taken before the close starts its wait, so that a wait left behind would show as a higher
    // count.
    size_t routinesBefore = rt.RoutineCount();
    UIManager::Close("PopUI");
    // The closing flag goes up at once, while the object itself stays until its release.
    EXPECT_TRUE(pop->isClosing());
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "PopUpOut");
    EXPECT_FALSE(pop->animator) << "the release reads the object as gone at once";
    Frames(3);
    EXPECT_EQ(CountNamed("PopUI"), 0);
    // The wait must notice that its animator is gone; waiting for the end of an animation that no
    // longer plays would never finish.
    EXPECT_LE(rt.RoutineCount(), routinesBefore) << "the close wait has ended";
    EXPECT_FALSE(UIManager::IsActive("PopUI"));
    UIManager::Close("PopUI");  // nothing to close, nothing touched
    UIManager::Show("PopUI");
    Frames(1);
    auto* fresh = dynamic_cast<CountingUI*>(UIManager::GetShowInstance("PopUI"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->initialized, 1) << "a fresh screen";
}

TEST_F(UIManagerTest, ReShowOfAClosingScreenLoadsASecondOneThatSurvivesTheFirst) {
    CountingUI* old = Open("ShopUI");
    old->Close();
    CountingUI* fresh = Open("ShopUI");
    // Without an animator the first one finished at once; the registry holds the new one.
    EXPECT_NE(fresh, nullptr);
    // Extra frames let the first screen's release complete. If it removed the registry entry by
    // name alone, the new screen would be lost here.
    Frames(2);
    EXPECT_EQ(Shown("ShopUI"), fresh);
    EXPECT_EQ(CountNamed("ShopUI"), 1);
}

TEST_F(UIManagerTest, GroupClosesWalkACopyInRegistrationOrder) {
    for (const char* n : {"MainUI", "TaskUI", "ShopUI"}) Open(n);
    // The named screen is the only one spared, so even MainUI goes.
    UIManager::CloseExcept("TaskUI");
    EXPECT_TRUE(UIManager::IsActive("TaskUI"));
    EXPECT_FALSE(UIManager::IsActive("MainUI"));
    EXPECT_FALSE(UIManager::IsActive("ShopUI"));

    for (const char* n : {"MainUI", "ShopUI"}) Open(n);
    // Without a name MainUI is the one that stays, although TaskUI from the step before is still
    // open.
    UIManager::CloseExcept();
    EXPECT_TRUE(UIManager::IsOnlyMainUi());

    for (const char* n : {"ActivityMergeMainUI", "ActivitySupplyUI", "MergeUI"}) Open(n);
    UIManager::CloseActivity();
    EXPECT_FALSE(UIManager::IsActive("ActivityMergeMainUI"));
    EXPECT_FALSE(UIManager::IsActive("ActivitySupplyUI"));
    EXPECT_TRUE(UIManager::IsActive("MergeUI"));

    UIManager::CloseAll();
    EXPECT_TRUE(UIManager::Showing().empty());
    // Having nothing open is not the same as having only the main screen open.
    EXPECT_FALSE(UIManager::IsOnlyMainUi());
}

// Changes the registry from inside its own close, which is what a walk over the live registry
// could not survive.
class ClosingOthersUI : public UIBase {
public:
    void Close() override {
        UIManager::Close("TaskUI");
        UIBase::Close();
    }
};

TEST_F(UIManagerTest, AScreenThatClosesAnotherDuringAGroupCloseLeavesTheWalkIntact) {
    RegisterScreen<ClosingOthersUI>("ChainUI", nullptr, ScreenLook{false});
    // ChainUI is opened first and so is closed first. TaskUI is then already gone when the walk
    // comes to its name.
    for (const char* n : {"ChainUI", "TaskUI", "ShopUI"}) Open(n);
    UIManager::CloseAll();
    EXPECT_TRUE(UIManager::Showing().empty());
    Frames(1);
    // The frame before this lets the released objects disappear; each must be destroyed once and
    // none left over.
    EXPECT_EQ(CountNamed("TaskUI") + CountNamed("ShopUI") + CountNamed("ChainUI"), 0);
}

TEST_F(UIManagerTest, EachScreenGoesOnItsLayer) {
    // The expected layers are read from the live manager, which the fixture created before the
    // test body runs.
    struct Case {
        const char* name;
        engine::RectTransform* layer;
    } cases[] = {{"LoadingMaskUI", manager->maskRoot.get()}, {"MaskUI", manager->maskRoot.get()},
                 {"LoadingUI", manager->maskRoot.get()},     {"DialogueUI", manager->guideRoot.get()},
                 {"ShopUI", manager->contentRoot.get()},     {"MainUI", manager->contentRoot.get()}};
    for (auto& c : cases) {
        UIBase* ui = Open(c.name);
        ASSERT_NE(ui, nullptr) << c.name;
        EXPECT_EQ(ui->transform()->parent(), c.layer->transform()) << c.name;
    }
    // Asks for the layer by name only; no such screen has to be registered or opened.
    EXPECT_EQ(manager->GetContainerRoot("MessageUI"), manager->messageRoot->transform());
    UIManager::Show("MaskUI");  // packed: no load to wait for when shown again after closing
    UIManager::Close("MaskUI");
    UIManager::Show("MaskUI");
    EXPECT_NE(UIManager::GetShowInstance("MaskUI"), nullptr) << "packed screens arrive at once";
    EXPECT_NE(manager->contentRoot->GetComponent<UILiuHaiAdapter>(), nullptr);
    EXPECT_EQ(manager->canvasRect.get(), manager->canvas->rectTransform());
}

TEST_F(UIManagerTest, FailedLoadsAnswerNothingAndLeaveNoTrace) {
    std::vector<UIBase*> answers;
    UIManager::Show("NoSuchUI", [&](UIBase* ui) { answers.push_back(ui); });
    UIManager::Show("BrokenUI", [&](UIBase* ui) { answers.push_back(ui); });
    Frames(2);
    // Each request gets exactly one null answer, whether the template is absent or lacks its
    // component.
    EXPECT_EQ(answers, (std::vector<UIBase*>{nullptr, nullptr}));
    EXPECT_TRUE(Logged(engine::LogType::Error, "NoSuchUI 加载失败"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "BrokenUI 组件丢失"));
    // The loading mark has to be cleared on failure too, or every later request for the name would
    // be dropped as a duplicate.
    EXPECT_FALSE(UIManager::IsLoading("NoSuchUI"));
    EXPECT_FALSE(UIManager::IsLoading("BrokenUI"));
    EXPECT_EQ(CountNamed("BrokenUI"), 0) << "the object without its component is released";

    // A typed show of a template whose screen is of another class is the same failure.
    UIManager::Show<CountingUI>("OtherUI", [&](CountingUI* ui) { answers.push_back(ui); });
    Frames(1);
    EXPECT_EQ(answers.back(), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "OtherUI 组件丢失"));
}

TEST_F(UIManagerTest, ExceptionsOfAScreenAreLoggedAndTheNextShowStartsAfresh) {
    // The callback throws after the screen has been loaded and shown, so the exception must not
    // stop the loading mark from being cleared.
    UIManager::Show<CountingUI>("ShopUI", [](CountingUI*) { throw std::runtime_error("boom"); });
    Frames(1);
    EXPECT_FALSE(UIManager::IsLoading("ShopUI"));
    // The word struct is needed because the fixture also has a method of the same name, which
    // hides the type.
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const struct Logged& l) {
        return l.type == engine::LogType::Exception || l.text.find("boom") != std::string::npos;
    }));
    int shown = 0;
    UIManager::Show<CountingUI>("ShopUI", [&](CountingUI* ui) { shown = ui ? ui->shown : -1; });
    // The failed request had already shown the screen once, so this re-show makes it two. A value
    // of -1 would mean a null answer.
    EXPECT_EQ(shown, 2);
    // A registered screen asked for as another class: logged, no callback.
    bool called = false;
    UIManager::Show<OtherUI>("ShopUI", [&](OtherUI*) { called = true; });
    // Unlike a failed load, a wrong class on a registered screen gives no answer at all, so a
    // caller can't count on its callback here.
    EXPECT_FALSE(called);
    EXPECT_EQ(UIManager::GetShowInstance<OtherUI>("ShopUI"), nullptr);
}

TEST_F(UIManagerTest, PanelEnterIsReportedOnceForTheListedNamesOnly) {
    for (const char* n : {"ShopPropPanel", "ShopPropPanelX", "MainUI", "ShopUI"}) Open(n);
    // The screen is already open, so this is a re-show and must add no entry to the reports.
    UIManager::Show("ShopPropPanel");  // a re-show reports nothing
    std::vector<std::string> panels;
    for (auto& [event, props] : Reports()) {
        EXPECT_EQ(event, "panel_enter");
        EXPECT_EQ(props.size(), 1u);
        panels.push_back(props.at("panel_name").get<std::string>());
    }
    // Names match as a whole: ShopPropPanelX begins with a listed name and is still not reported,
    // and neither is MainUI.
    EXPECT_EQ(panels, (std::vector<std::string>{"ShopPropPanel", "ShopUI"}));
    EXPECT_TRUE(UIBase::ReportsPanelEnter("RecipeUI"));
    EXPECT_FALSE(UIBase::ReportsPanelEnter("recipeui"));
}

TEST_F(UIManagerTest, ABackdropTapClosesAndTapsWithinTheDebounceCountOnce) {
    Frames(30);  // past the first 0.2 s of game time
    UIManager::Show("PopUI");
    Frames(1);
    UIBase* pop = UIManager::GetShowInstance("PopUI");
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(pop->closeBg);
    auto* bg = pop->closeBg->GetComponent<ButtonExt>();
    ASSERT_NE(bg, nullptr);
    // Calls the button's handler directly, so hit testing plays no part and only the debounce and
    // the close are checked.
    bg->OnClicked();
    EXPECT_TRUE(pop->isClosing());
    ForgetSounds();
    bg->OnClicked();  // at once again: dropped by the debounce, so no second close sound
    EXPECT_EQ(CountSounds("audio_common_pop_open"), 0);
    // The dropped tap runs no second gift-pack check either.
    EXPECT_EQ(giftChecks.size(), 1u);
}

TEST_F(UIManagerTest, NoticesPlayTheirSoundsExceptSkillTipsUpstairs) {
    UIManager::ShowMessage("金币不足");
    EXPECT_EQ(CountSounds("audio_common_pop_open"), 1) << "the tips sound shares the pop-open clip";
    UIManager::ShowSkillMessage("YG001", "技能");
    EXPECT_EQ(CountSounds("audio_common_tips_skill"), 1);
    // From here on the same call must stay silent, so the count below remains at 1 while the
    // notice before it had sounded.
    ExtensionSceneManager::Instance()->IsFloor2 = true;
    UIManager::ShowSkillMessage("YG001", "技能");
    EXPECT_EQ(CountSounds("audio_common_tips_skill"), 1);
}

TEST_F(UIManagerTest, AlphaAndTouchSwitchesReachTheScreensGroup) {
    Open("MainUI");
    // Hiding goes through the canvas group: alpha 0 makes the screen invisible, and blocking is
    // switched off so that touches pass through it.
    UIManager::ActiveMainUI(false);
    auto* group = UIManager::GetShowInstance("MainUI")->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    // The two switches are independent, so a half-transparent screen can take touches again.
    UIManager::SetAlphaValue("MainUI", 0.5f);
    UIManager::SetRaycasts("MainUI", true);
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_TRUE(group->blocksRaycasts);
    UIManager::Disable("MainUI");
    EXPECT_FALSE(UIManager::GetShowInstance("MainUI")->gameObject()->activeSelf());
    // Disabling only switches the object off. The screen stays registered, so a later show brings
    // it back without a load.
    EXPECT_TRUE(UIManager::IsActive("MainUI"));
}

TEST_F(UIManagerTest, FindGivesAChildsComponentOrSaysWhatIsMissing) {
    // The build function gives the screen one child two levels down, so the paths below can miss
    // either the node or just the component.
    RegisterScreen<CountingUI>("FindUI", [](engine::ui::W& root, CountingUI&) {
        auto panel = root.Node("Panel");
        AddText(panel, "Txt", "文字");
    }, ScreenLook{false});
    CountingUI* ui = Open("FindUI");
    ASSERT_NE(ui, nullptr);
    TextExt* t = ui->Find<TextExt>("Panel/Txt");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "文字");
    EXPECT_EQ(ui->Find<TextExt>("Panel/Nope"), nullptr);
    // The node exists but has no button, which is logged with the component's name and not with
    // the path.
    EXPECT_EQ(ui->Find<ButtonExt>("Panel/Txt"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "【CountingUI】:FindUI没有找到节点 Panel/Nope"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "【CountingUI】:FindUI没有找到节点组件 ButtonExt"));
}

// A world-space canvas made before the manager would be the first canvas found; the conversion
// must still scale by the manager's own canvas.
class CanvasConversionTest : public UITest {
protected:
    // Remembers the static screen size when the fixture is built and puts it back on destruction,
    // even after a fatal check has left the test early. Other tests read the same statics.
    struct ScreenSize {
        int w = engine::Screen::width, h = engine::Screen::height;
        ~ScreenSize() {
            engine::Screen::width = w;
            engine::Screen::height = h;
        }
    } restore;
};

TEST_F(CanvasConversionTest, WorldToScreenPointScalesByTheManagersCanvas) {
    // Set before the camera projects the point, since the expected screen position and the scaling
    // below both rest on this size.
    engine::Screen::width = 1440;
    engine::Screen::height = 2560;
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    engine::Camera* cam = camGo->AddComponent<engine::Camera>();
    const engine::Vector3 world{1.5f, -2.0f, 0};
    // The camera's own projection is the reference; the test checks only what the conversion adds
    // to it.
    const engine::Vector3 screen = cam->WorldToScreenPoint(world);
    auto* sign = engine::GameObject::Create("ShopSign");
    sign->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    sign->GetComponent<engine::RectTransform>()->SetSizeDelta({3, 1});

    // Before there is a screen manager the point stays in screen units.
    engine::Vector3 p = Utils::WorldToScreenPoint(world);
    EXPECT_FLOAT_EQ(p.x, screen.x);
    EXPECT_FLOAT_EQ(p.y, screen.y);

    // Created this late on purpose: the sign's canvas already exists, and the check above needed
    // the state without a manager.
    Manager();
    engine::Canvas::ForceUpdateCanvases();  // sizes the screen canvas as drawing does
    engine::RectTransform* rect = UIManager::Instance()->canvasRect.get();
    ASSERT_NE(rect, nullptr);
    const engine::Vector2 size = rect->size();
    ASSERT_GT(size.x, 100);  // not the sign's 3 x 1
    p = Utils::WorldToScreenPoint(world);
    // The factor is canvas width over screen width. A canvas 720 wide on this 1440 screen would
    // halve x; height scales y separately.
    EXPECT_FLOAT_EQ(p.x, screen.x * size.x / 1440);
    EXPECT_FLOAT_EQ(p.y, screen.y * size.y / 2560);
    EXPECT_FLOAT_EQ(p.z, 0);
}

TEST(UITypes, NamesAreTheirOwnValues) {
    EXPECT_EQ(eUIType::All.size(), 93u);
    EXPECT_EQ(eUIType::All.front(), "LoadingUI");
    EXPECT_EQ(eUIType::All.back(), "DailyBlessUI");
    // Names are used as keys exactly as spelled, so correcting the spelling here would break the
    // lookup of its screen.
    EXPECT_STREQ(eUIType::ElfFriutHarvestUI, "ElfFriutHarvestUI");
    std::set<std::string_view> unique(eUIType::All.begin(), eUIType::All.end());
    // A set as large as the list proves that no name occurs twice, which would make two screens
    // share one key.
    EXPECT_EQ(unique.size(), 93u);
    // Compares the stored constant with the engine's hash of the state name, so a renamed
    // animation state can't go unnoticed.
    EXPECT_EQ(UIAnimHash::PopUpOut, engine::Animator::StringToHash("PopUpOut"));
    EXPECT_NE(UIAnimHash::PopUpIn, UIAnimHash::Finished);
}

TEST(UIManagerAlone, WithoutAManagerShowsFailAndSayWhy) {
    engine::Runtime rt;
    // Drops whatever manager an earlier test may have left, because the manager is static state
    // and this test needs none.
    UIManager::ResetForTests();
    std::vector<std::string> errors;
    // The sink refers to a local vector, so it is removed before the function ends, and ahead of
    // the checks.
    int sink = engine::Debug::AddSink([&](engine::LogType t, std::string_view m) {
        if (t == engine::LogType::Error) errors.emplace_back(m);
    });
    bool answered = false;
    // Becomes true only if the callback runs and gets null. No frame is stepped, so the failure
    // has to be answered inside Show.
    UIManager::Show("ShopUI", [&](UIBase* ui) { answered = ui == nullptr; });
    engine::Debug::RemoveSink(sink);
    EXPECT_TRUE(answered);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "UIManager 尚未创建"), errors.end());
    // A request refused for want of a manager must not leave its name marked, or it would block
    // the first real show.
    EXPECT_FALSE(UIManager::IsLoading("ShopUI"));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
