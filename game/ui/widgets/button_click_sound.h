#pragma once
// Plays the click sound on every click of the button on the same object.
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace Tolmek_HotFix {

class ButtonClickSound : public engine::Cloneable<ButtonClickSound> {
public:
    engine::Ref<engine::Button> button;
    void Awake() override;
};

}  // namespace Tolmek_HotFix
