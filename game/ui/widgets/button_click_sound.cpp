/*
 * On awake, adds a click listener that captures nothing; without a Button on the object nothing is
 * registered.
 */
#include "game/ui/widgets/button_click_sound.h"

#include "game/audio/audio_manager.h"

namespace Tolmek_HotFix {

void ButtonClickSound::Awake() {
    button = GetComponent<engine::Button>();
    if (auto* b = button.get()) b->onClick.AddListener([] { AudioManager::PlaySound("audio_common_click", false); });
}

}  // namespace Tolmek_HotFix
