// The platform facade's calls into the screens above it: the settings screen signs in through it, the
// background music comes back after every ad, the cloud-save question is the confirm dialog, and the
// analytics super properties read the recipe book's and the staff's figures.
#include "game/restaurant/recipe_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/sdk/ta_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {
namespace {

[[maybe_unused]] const bool kInstalled = [] {
    SettingUI::login.Install([](SettingUI::LoginCallback callback) { SDKManager::Login(std::move(callback)); });
    SDKManager::playBgm.Install([] {
        if (MainUI::Instance) MainUI::PlayBGM();
    });
    SDKManager::confirmDialog.Install([](const std::string& title, const std::string& text,
                                         std::function<void()> confirm, std::function<void()> cancel) {
        UIManager::Show<ConfirmUI>(ConfirmUI::kName, [title, text, confirm, cancel](ConfirmUI* ui) {
            if (!ui) return;
            // Confirming restarts the game; cancelling goes on with it, so that answer closes the dialog.
            ui->SetData(title, text, confirm, [cancel] {
                if (cancel) cancel();
                UIManager::Close(ConfirmUI::kName);
            });
        });
    });
    // The provider only reads: a recipe book not made yet counts nothing.
    TAManager::recipeCount.Install(
        [] { return RecipeManager::HasInstance() ? RecipeManager::instance()->GetRecipeStarCount(0) : 0; });
    TAManager::recipeScore.Install(
        [] { return RecipeManager::HasInstance() ? RecipeManager::instance()->GetRecipeScore() : 0; });
    TAManager::employeeScore.Install([] { return EmployeeManager::GetEmployeeTotalScore(); });
    return true;
}();

}  // namespace
}  // namespace Tolmek_HotFix
