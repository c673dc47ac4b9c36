/*
 * Leads the player from the main screen's development button into the two guided stages of the
 * development screen. Each stage translates its text, makes sure the screen is shown, then hands
 * text and an End callback to a hook, so the screen itself decides when the stage is over.
 */
#include "game/guide/recipe_guide_steps.h"

#include "game/configs/configs.h"
#include "game/guide/focus_main_button.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

// Both hooks are constinit, so they are ready before dynamic initialisers run and can be bound
// from one in another source file.
constinit engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> RecipeGuideSteps::showGuideStep1{
    "RecipeDevUI.ShowGuideStep1"};
constinit engine::Hook<void(UIBase*, const std::string&, std::function<void()>)> RecipeGuideSteps::showGuideStep2{
    "RecipeDevUI.ShowGuideStep2"};

namespace {

// Runs `then` on the development screen: at once when it is shown, else once it has opened.
void OnDevScreen(std::function<void(UIBase*)> then) {
    // The action may run before this function returns or later, so callers capture by value; if
    // the screen fails to open, it is not run.
    if (UIBase* shown = UIManager::GetShowInstance(eUIType::RecipeDevUI)) return then(shown);
    UIManager::Show(eUIType::RecipeDevUI, [then](UIBase* ui) {
        if (ui) then(ui);
    });
}

}  // namespace

void FocusRecipeBtnStep::Run() {
    SubStep::Run();
    FocusMainButton(*this, "Btn_RecipeDev", kHoleWidth, kHoleHeight, [] { UIManager::Show(eUIType::RecipeDevUI); });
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
    // Going through OnDevScreen lets this stage start with the screen closed, for instance when
    // the line resumes here after a restart.
    OnDevScreen([this, text](UIBase* ui) { RecipeGuideSteps::showGuideStep2(ui, text, [this] { End(); }); });
}

namespace {
[[maybe_unused]] const bool kSteps = RegisterSubStep<FocusRecipeBtnStep>("FocusRecipeBtnStep") &&
                                     RegisterSubStep<FocusRecipeContentStep>("FocusRecipeContentStep") &&
                                     RegisterSubStep<FocusRecipeDevStep>("FocusRecipeDevStep");
}  // namespace

}  // namespace Tolmek_HotFix
