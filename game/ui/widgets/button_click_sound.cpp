#include "game/ui/widgets/button_click_sound.h"

#include "game/ui/ui_links.h"

namespace Tolmek_HotFix {

void ButtonClickSound::Awake() {
    button = GetComponent<engine::Button>();
    if (auto* b = button.get()) b->onClick.AddListener([] { UILinks::PlaySound("audio_common_click", false); });
}

}  // namespace Tolmek_HotFix
