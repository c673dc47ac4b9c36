/*
 * Builds the start-up screens in code and registers each builder as a template, so the manager can
 * instantiate them by name without loading an asset. A builder makes an inactive root, adds the
 * widgets, attaches the screen component, fills in its references and only then activates the tree
 * through Finish. BuildShellScreens ties this to start-up by making the manager and showing the
 * loading screen.
 */
#include "shell/ui/shell_screens.h"

#include "engine/core/runtime.h"
#include "engine/ui/builder.h"
#include "shell/shell_bootstrap.h"
#include "shell/ui/age_ui.h"
#include "shell/ui/alert_ui.h"
#include "shell/ui/certificate_ui.h"
#include "shell/ui/loading_ui.h"
#include "shell/ui/ui_manager.h"

namespace Tolmek_Main {

namespace ui = engine::ui;
using engine::Color;

namespace {

// Colours of the shell's screens.
const Color kDim{0, 0, 0, 0.55f};
const Color kPanel = Color::FromBytes(255, 246, 226);
const Color kTitle = Color::FromBytes(120, 72, 40);
const Color kBody = Color::FromBytes(73, 53, 51);
const Color kConfirm = Color::FromBytes(95, 165, 77);
const Color kCancel = Color::FromBytes(197, 44, 44);

// A screen object under `parent`, built inactive so its component's creation hook sees a finished tree.
ui::W ScreenRoot(const char* name, engine::Transform* parent) {
    // With a parent the screen becomes a node under it, as when the manager passes one of its
    // layers; without one it gets a root canvas of its own.
    ui::W root = parent ? ui::Wrap(parent->gameObject()).Node(name) : ui::RootCanvas(name, 100);
    root.Stretch().Active(false);
    return root;
}

// Call this last. Activation lets the component's Awake run, and Awake reads the references:
// LoadingUI, for one, adds its age button listener there and would skip it if the button were
// still unset.
engine::GameObject* Finish(ui::W root) {
    root.Active(true);
    return root.go();
}

// The animator sits on the panel and not on the screen root, so the pop-up plays on the panel
// while the dimmed background stays outside it. The caller must store the result in the screen's
// animator field, or UIBase closes the screen without an animation.
engine::Animator* PopUp(ui::W& panel) {
    auto* a = panel.Add<engine::Animator>();
    a->runtimeAnimatorController = engine::AnimatorController::ScreenPopUp();
    return a;
}

engine::GameObject* BuildAlert(engine::Transform* parent) {
    ui::W root = ScreenRoot("AlertUI", parent);
    ui::W bg = root.Panel("closeBg", kDim).Stretch();
    ui::W panel = root.Panel("Panel", kPanel).Anchor(ui::Center).Size(580, 420);
    ui::W title = panel.Label("txt_title", "", 40).Anchor(ui::Top).Pos(0, -30).Size(520, 60).Color(kTitle)
                      .Align(engine::TextAnchor::MiddleCenter);
    ui::W desc = panel.Label("txt_desc", "", 30).Anchor(ui::Center).Pos(0, 20).Size(500, 200).Color(kBody)
                     .Align(engine::TextAnchor::MiddleCenter);
    // The two buttons are 220 wide with centres at -130 and 130, which leaves a gap of 40 between
    // them.
    ui::W cancel = panel.Button("btn_cancel", "取消", 30).Anchor(ui::Bottom).Pos(-130, 40).Size(220, 80).Color(kCancel);
    ui::W confirm = panel.Button("btn_confirm", "确定", 30).Anchor(ui::Bottom).Pos(130, 40).Size(220, 80).Color(kConfirm);
    auto* alert = root.Add<AlertUI>();
    alert->closeBg = bg.go();
    alert->animator = PopUp(panel);
    alert->txt_title = title.Get<engine::Text>();
    alert->txt_desc = desc.Get<engine::Text>();
    alert->btn_confirm = confirm.Get<engine::Button>();
    alert->btn_cancel = cancel.Get<engine::Button>();
    // The caption is a child object of the button. The tree is still inactive at this point, so
    // the search is told to include inactive objects.
    alert->btn_confirm_text = confirm.go()->GetComponentInChildren<engine::Text>(true);
    return Finish(root);
}

engine::GameObject* BuildCertificate(engine::Transform* parent) {
    ui::W root = ScreenRoot("CertificateUI", parent);
    ui::W bg = root.Panel("closeBg", kDim).Stretch();
    ui::W panel = root.Panel("Panel", kPanel).Anchor(ui::Center).Size(620, 560);
    panel.Label("Title", "实名认证", 40).Anchor(ui::Top).Pos(0, -30).Size(560, 60).Color(kTitle)
        .Align(engine::TextAnchor::MiddleCenter);
    panel.Label("Tip", "根据国家相关规定，游戏用户需要进行实名认证", 24).Anchor(ui::Top).Pos(0, -100).Size(560, 40)
        .Color(kBody).Align(engine::TextAnchor::MiddleCenter);
    ui::W name = panel.InputField("inputName", "请输入真实姓名", 28).Anchor(ui::Center).Pos(0, 50).Size(520, 70);
    ui::W id = panel.InputField("inputID", "请输入身份证号码", 28).Anchor(ui::Center).Pos(0, -50).Size(520, 70);
    ui::W submit = panel.Button("SubmitButton", "提交", 30).Anchor(ui::Bottom).Pos(0, 50).Size(260, 80).Color(kConfirm);
    auto* form = root.Add<CertificateUI>();
    form->closeBg = bg.go();
    form->animator = PopUp(panel);
    form->inputName = name.Get<engine::InputField>();
    form->inputID = id.Get<engine::InputField>();
    form->SubmitButton = submit.Get<engine::Button>();
    // The limits cap the length of what can be typed, 20 and 18 characters; the builder attaches
    // no check of the content.
    if (form->inputName) form->inputName->characterLimit = 20;
    if (form->inputID) form->inputID->characterLimit = 18;
    return Finish(root);
}

engine::GameObject* BuildAge(engine::Transform* parent) {
    ui::W root = ScreenRoot("AgeUI", parent);
    ui::W bg = root.Panel("closeBg", kDim).Stretch();
    ui::W panel = root.Panel("Panel", kPanel).Anchor(ui::Center).Size(640, 860);
    panel.Label("Title", "适龄提示", 40).Anchor(ui::Top).Pos(0, -30).Size(580, 60).Color(kTitle)
        .Align(engine::TextAnchor::MiddleCenter);
    ui::W text = panel.Label("content", "", 26).Anchor(ui::Center).Pos(0, 10).Size(580, 640).Color(kBody);
    ui::W ok = panel.Button("confirm", "我知道了", 30).Anchor(ui::Bottom).Pos(0, 40).Size(260, 80).Color(kConfirm);
    auto* age = root.Add<AgeUI>();
    age->closeBg = bg.go();
    age->animator = PopUp(panel);
    age->confirm = ok.Get<engine::Button>();
    // Two components share this screen: AgeUI on the root holds the button, background and
    // animator, while AgeAlert on the panel gets the text label, which is created empty.
    auto* alert = panel.Add<AgeAlert>();
    alert->content = text.Get<engine::Text>();
    return Finish(root);
}

// Serves both mask names, which differ only in the root object's name. The panel covers the whole
// parent at an alpha of 0.01, so it is there but practically invisible. No animator is assigned
// here.
engine::GameObject* BuildMask(const char* name, engine::Transform* parent) {
    ui::W root = ScreenRoot(name, parent);
    root.Panel("closeBg", Color{0, 0, 0, 0.01f}).Stretch();
    root.Add<LoadingMaskUI>();
    return Finish(root);
}

engine::GameObject* BuildMessage(engine::Transform* parent) {
    ui::W root = ScreenRoot("MessageUI", parent);
    // The root takes no pointer hits, so an open message layer does not block the screens beneath
    // it.
    root.RaycastTarget(false);
    root.Add<UIBase>();
    return Finish(root);
}

// No animator is set, so PlayAnim does nothing for this screen and UIBase::Close finishes at once.
// The lower rows are placed by their distance from the bottom edge: the animated label at 100 and
// the progress text at 150 are both 40 high, which leaves 10 between them.
engine::GameObject* BuildLoading(engine::Transform* parent) {
    ui::W root = ScreenRoot("LoadingUI", parent);
    root.Panel("Bg", Color::FromBytes(252, 226, 180)).Stretch();
    // The logo is art: until it exists its sprite draws as the named placeholder panel.
    root.Image("Logo", "logo").Anchor(ui::Center).Pos(0, 260).Size(560, 280);
    ui::W status = root.Label("text_status", "", 30).Anchor(ui::Bottom).Pos(0, 260).Size(640, 50).Color(kBody)
                       .Align(engine::TextAnchor::MiddleCenter);
    ui::W slider = root.Slider("ProgressSlider", 0).Anchor(ui::Bottom).Pos(0, 200).Size(600, 36);
    ui::W progress = root.Label("text_progress", "", 24).Anchor(ui::Bottom).Pos(0, 150).Size(640, 40).Color(kBody)
                         .Align(engine::TextAnchor::MiddleCenter);
    // The starting text equals the first label of LoadingUI's animation, so the text does not jump
    // when the routine starts.
    ui::W label = root.Label("text_Loading", "加载中", 28).Anchor(ui::Bottom).Pos(0, 100).Size(300, 40).Color(kBody)
                      .Align(engine::TextAnchor::MiddleCenter);
    ui::W age = root.Button("ageAlertButton", "12+", 28).Anchor(ui::TopRight).Pos(-70, -70).Size(100, 100)
                    .Color(kConfirm);
    root.Label("Notice", "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。", 20).Anchor(ui::Bottom).Pos(0, 30)
        .Size(700, 40).Color(kBody).Align(engine::TextAnchor::MiddleCenter);
    auto* ui = root.Add<LoadingUI>();
    ui->text_status = status.Get<engine::Text>();
    ui->text_progress = progress.Get<engine::Text>();
    ui->text_Loading = label.Get<engine::Text>();
    ui->ProgressSlider = slider.Get<engine::Slider>();
    ui->ageAlertButton = age.Get<engine::Button>();
    return Finish(root);
}

}  // namespace

// The part after "UI/" must equal the name passed to UIManager::Show, which loads the template by
// that path: showing "AgeUI" loads "UI/AgeUI".
void InstallShellScreens() {
    static bool rootBuilderAdded = false;
    engine::Templates::Register("UI/AlertUI", BuildAlert);
    engine::Templates::Register("UI/CertificateUI", BuildCertificate);
    engine::Templates::Register("UI/AgeUI", BuildAge);
    engine::Templates::Register("UI/LoadingUI", BuildLoading);
    engine::Templates::Register("UI/MessageUI", BuildMessage);
    // BuildMask also needs a name, while a template builder receives just the parent, so a lambda
    // supplies it.
    engine::Templates::Register("UI/MaskUI", [](engine::Transform* p) { return BuildMask("MaskUI", p); });
    engine::Templates::Register("UI/LoadingMaskUI", [](engine::Transform* p) { return BuildMask("LoadingMaskUI", p); });
    // The builders are kept in a list, so a second push would build a second manager and loading
    // screen; the flag prevents that when this function runs again.
    if (!rootBuilderAdded) {
        rootBuilderAdded = true;
        ShellBootstrap::RootBuilders().push_back(BuildShellScreens);
    }
}

void BuildShellScreens(engine::GameObject& loadingRoot) {
    // The manager comes first so that it is built under the given root. Show would otherwise look
    // for "LoadingRoot" by name, or create it, and build a manager there.
    BuildShellUIManager(loadingRoot);
    UIManager::Show(eUIType::LoadingUI);
}

}  // namespace Tolmek_Main
