#pragma once
// The add-to-desktop screen of the mini-game platform. The main screen keeps its button hidden on this
// platform, and the screen has no behaviour of its own beyond the screen base (a tap outside closes it).
#include "engine/core/object.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;

class AddMiniProgramUI : public UIBase {
public:
    static constexpr const char* kName = "AddMiniProgramUI";
    engine::Ref<engine::GameObject> GuidePanel, Diamond50, Diamond5;
    engine::Ref<ButtonExt> ButtonGo, ButtonDailyReward, ButtonClose;

    static void RegisterTemplate();
};

}  // namespace Tolmek_HotFix
