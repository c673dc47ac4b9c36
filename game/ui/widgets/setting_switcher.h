#pragma once
// An on/off switch of one player setting: its button flips the setting, On and Off show its state.
#include <cstdint>

#include "engine/core/object.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

class ButtonExt;

enum class eSwitchType : int32_t { Music = 0, Sound = 1, Vibrate = 2, Eco = 3 };

class SettingSwitcher : public MainMonoBase {
public:
    eSwitchType type = eSwitchType::Music;
    engine::Ref<ButtonExt> Button;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void Start() override { Refresh(); }
    void Refresh();
    // The setting's current value; a type outside the four reads as off.
    bool IsOn() const;

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
