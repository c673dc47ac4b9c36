#include "game/ui/widgets/setting_switcher.h"

#include "game/ui/button_ext.h"
#include "game/ui/ui_links.h"

namespace Tolmek_HotFix {

namespace {
bool Known(eSwitchType t) { return static_cast<int32_t>(t) >= 0 && static_cast<int32_t>(t) <= 3; }
}  // namespace

bool SettingSwitcher::IsOn() const { return Known(type) && UILinks::GetSetting(static_cast<int>(type)); }

void SettingSwitcher::Refresh() {
    bool on = IsOn();
    if (auto* g = On.get()) g->SetActive(on);
    if (auto* g = Off.get()) g->SetActive(!on);
}

void SettingSwitcher::AddListners() {
    auto* b = Button.get();
    if (!b) return;
    engine::Ref<SettingSwitcher> self(this);
    b->AddClickListner([self] {
        SettingSwitcher* s = self.get();
        if (!s) return;
        if (Known(s->type)) UILinks::SetSetting(static_cast<int>(s->type), !s->IsOn());
        s->Refresh();
    });
}

}  // namespace Tolmek_HotFix
