/*
 * Fills one source row and acts on its go button. SetData looks the source up and stores its
 * system, its tip and the two conditions for using it; a later tap works from those stored values,
 * so a feature that opens meanwhile is noticed only when SetData runs again.
 */
#include "game/ui/rows/gain_item.h"

#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

constinit engine::Hook<bool()> GainItem::employeeGuideFinished{"EmployeeGuideManager.GuideFinished"};

void GainItem::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = Btn_Goto.get()) b->AddClickListner([this] { OnGotoClicked(); });
}

// An unknown way leaves the row as it was, with its previous item and flags.
void GainItem::SetData(const std::string& getWayId, std::shared_ptr<GameItemBase> item) {
    const Configs::ItemGetWayItem* row = Configs::Get_ItemGetWay(getWayId);
    if (!row) return;  // the lookup logged the missing way
    gameItem = std::move(item);
    systemID = row->systemID;
    tipsID = row->tips;
    if (TextExt* t = Txt_Name.get()) t->text(Configs::TranslateLanguage(row->name));
    if (engine::Image* i = Img_Icon.get()) Loader().SetSpriteIcon(i, row->iconSmall, nullptr, true);
    isOpen = ApproachManager::instance()->IsOpen(systemID, false);
    hasEmployeeFinished = employeeGuideFinished();
    if (engine::Image* l = Img_Lock.get()) l->gameObject()->SetActive(!isOpen || !hasEmployeeFinished);
    if (TextExt* t = Txt_BtnDesc.get()) t->text(isOpen ? kGo : kLocked);
}

void GainItem::OnGotoClicked() {
    if (!isOpen || !hasEmployeeFinished) return;
    UIManager::ShowMessage(Configs::TranslateLanguage(tipsID));
    // Screens are closed before the jump so that the close cannot hit what the jump opens.
    UIManager::CloseExcept();
    // A decoration is found by the item's own id; other items, and a row without an item, go to
    // the system of the source.
    if (gameItem && gameItem->Type() == GameItemBase::kTypeDecoration)
        ApproachManager::instance()->JumpToDecoration(gameItem->id);
    else
        ApproachManager::instance()->JumpToSystem(systemID);
}

}  // namespace Tolmek_HotFix
