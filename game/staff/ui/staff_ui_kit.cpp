/*
 * Leads the player from a shortage to a remedy: ShowShortOf shows the toast, then creates the item
 * and passes it to OfferMore, which fills the popup with it.
 */
#include "game/staff/ui/staff_ui_kit.h"

#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix::staff_ui {

void OfferMore(std::shared_ptr<GameItemBase> shown) {
    UIManager::Show<PopUpUI>(eUIType::PopUpUI, [shown](PopUpUI* ui) {
        if (ui) ui->SetData(shown);
    });
}

void ShowShortOf(const std::string& toast, const std::string& id, int64_t count) {
    UIManager::ShowMessage(toast);
    OfferMore(GameItemBase::CreateNew(id, static_cast<int32_t>(count)));
}

}  // namespace Tolmek_HotFix::staff_ui
