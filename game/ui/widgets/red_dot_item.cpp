#include "game/ui/widgets/red_dot_item.h"

#include <string>

#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

void RedDotItem::Start() {
    RedDotManager::instance()->RegisterRedDotEvent(redKey, Listener());
    RedDotManager::instance()->UpdateRedDotState(redKey);
}

// The first enabling comes before Start, so that refresh finds no listener of this view yet.
void RedDotItem::OnEnable() { RedDotManager::instance()->UpdateRedDotState(redKey); }

void RedDotItem::OnRedDotActiveChange(eRedDotType type, bool active, int count) {
    if (auto* dot = redDotObj.get()) dot->SetActive(active);
    if (auto* txt = Txt_Count.get()) {
        if (type != eRedDotType::Normal) txt->text(std::to_string(count));
        txt->gameObject()->SetActive(type != eRedDotType::Normal);
    }
}

void RedDotItem::OnTeardown() {
    MainMonoBase::OnTeardown();
    // The registry may already be gone when the whole run is torn down.
    if (RedDotManager::HasInstance()) RedDotManager::instance()->RemoveRedDotEvent(redKey, Listener());
}

}  // namespace Tolmek_HotFix
