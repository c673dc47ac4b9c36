#include "game/guide/recipe_guide_steps.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/configs/configs.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/ui/button_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> RecipeGuideSteps::showGuideStep1{
    "RecipeDevUI.ShowGuideStep1"};
constinit engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> RecipeGuideSteps::showGuideStep2{
    "RecipeDevUI.ShowGuideStep2"};

namespace {

engine::Transform* FindNamed(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* found = FindNamed(t->GetChild(i), name)) return found;
    return nullptr;
}

ButtonExt* DevButton() {
    UIBase* main = UIManager::GetShowInstance(eUIType::MainUI);
    engine::Transform* t = main ? FindNamed(main->transform(), "Btn_RecipeDev") : nullptr;
    return t ? t->gameObject()->GetComponent<ButtonExt>() : nullptr;
}

void SetInteractable(ButtonExt* b, bool on) {
    if (!b) return;
    if (auto* sel = b->gameObject()->GetComponent<engine::Selectable>()) sel->SetInteractable(on);
}

// Runs `then` on the development screen: at once when it is shown, else once it has opened.
void OnDevScreen(std::function<void(UIBase*)> then) {
    if (UIBase* shown = UIManager::GetShowInstance(eUIType::RecipeDevUI)) return then(shown);
    UIManager::Show(eUIType::RecipeDevUI, [then](UIBase* ui) {
        if (ui) then(ui);
    });
}

}  // namespace

void FocusRecipeBtnStep::Run() {
    SubStep::Run();
    ButtonExt* button = DevButton();
    if (!button) {
        engine::Debug::LogError("菜谱引导: 主界面没有研发按钮");
        return;
    }
    SetInteractable(button, false);
    engine::Ref<ButtonExt> target(button);
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [this, target](DigHoleUI* mask) {
        ButtonExt* b = target.get();
        if (!mask || !b) return;
        // The button's centre (its pivot may sit on an edge).
        engine::Vector3 at = b->transform()->position();
        if (auto* rect = b->gameObject()->GetComponent<engine::RectTransform>()) {
            engine::Vector3 corners[4];
            rect->GetWorldCorners(corners);
            at = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
        }
        mask->SetData(at.x, at.y, kHoleWidth, kHoleHeight, [this, target] {
            UIManager::Close(eUIType::DigHoleUI);
            End();
            SetInteractable(target.get(), true);
            UIManager::Show(eUIType::RecipeDevUI);
        });
    });
}

void FocusRecipeContentStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    lanID = node.Text("lanID");
}

void FocusRecipeContentStep::Run() {
    SubStep::Run();
    std::string text = Configs::TranslateLanguage(lanID);
    OnDevScreen([this, text](UIBase* ui) { RecipeGuideSteps::showGuideStep1(ui, text, [this] { End(); }); });
}

void FocusRecipeDevStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    lanID = node.Text("lanID");
}

void FocusRecipeDevStep::Run() {
    SubStep::Run();
    std::string text = Configs::TranslateLanguage(lanID);
    OnDevScreen([this, text](UIBase* ui) { RecipeGuideSteps::showGuideStep2(ui, text, [this] { End(); }); });
}

namespace {
[[maybe_unused]] const bool kSteps = RegisterSubStep<FocusRecipeBtnStep>("FocusRecipeBtnStep") &&
                                     RegisterSubStep<FocusRecipeContentStep>("FocusRecipeContentStep") &&
                                     RegisterSubStep<FocusRecipeDevStep>("FocusRecipeDevStep");
}  // namespace

}  // namespace Tolmek_HotFix
