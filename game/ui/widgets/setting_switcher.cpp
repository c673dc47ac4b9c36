/*
 * Connects a button to one stored setting. A click writes the opposite of the stored value, then
 * Refresh reads it back and shows one of the two objects, so no copy of the state is kept here.
 */
#include "game/ui/widgets/setting_switcher.h"

#include "game/ui/button_ext.h"
#include "game/data/local_storage_player_keys.h"

namespace Tolmek_HotFix {

namespace {
// Must cover the same values as the two switches below; a new setting needs all three extended.
bool Known(eSwitchType t) { return static_cast<int32_t>(t) >= 0 && static_cast<int32_t>(t) <= 3; }

// The player's setting of that switch (Music, Sound, Haptic, Eco), read and written through the
// device keys; writing one applies it.
bool Setting(eSwitchType t) {
    switch (static_cast<int32_t>(t)) {
        case 0: return PlayerDataKeys::Music();
        case 1: return PlayerDataKeys::Sound();
        case 2: return PlayerDataKeys::Haptic();
        case 3: return PlayerDataKeys::Eco();
        default: return false;
    }
}
void SetSetting(eSwitchType t, bool on) {
    switch (static_cast<int32_t>(t)) {
        case 0: PlayerDataKeys::SetMusic(on); break;
        case 1: PlayerDataKeys::SetSound(on); break;
        case 2: PlayerDataKeys::SetHaptic(on); break;
        case 3: PlayerDataKeys::SetEco(on); break;
        default: break;
    }
}
}  // namespace

bool SettingSwitcher::IsOn() const { return Known(type) && Setting(type); }

void SettingSwitcher::Refresh() {
    bool on = IsOn();
    if (auto* g = On.get()) g->SetActive(on);
    if (auto* g = Off.get()) g->SetActive(!on);
}

void SettingSwitcher::AddListners() {
    auto* b = Button.get();
    if (!b) return;
    // The listener holds a Ref instead of a bare this, so a click does nothing once the Ref yields
    // null.
    engine::Ref<SettingSwitcher> self(this);
    b->AddClickListner([self] {
        SettingSwitcher* s = self.get();
        if (!s) return;
        if (Known(s->type)) SetSetting(s->type, !s->IsOn());
        s->Refresh();
    });
}

}  // namespace Tolmek_HotFix
