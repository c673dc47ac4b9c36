/*
 * Registers a builder that lays out one panel with three plain nodes and three buttons. The
 * builder stores what it creates in the fields of the screen it is given. No click handler is
 * attached here.
 */
#include "game/ui/main/add_mini_program_ui.h"

#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix {

void AddMiniProgramUI::RegisterTemplate() {
    RegisterScreen<AddMiniProgramUI>(
        kName,
        [](engine::ui::W& root, AddMiniProgramUI& s) {
            engine::ui::W panel = root.Panel("Panel", engine::Color::FromBytes(255, 246, 228)).Size(820, 900);
            // The plain nodes are kept as game objects, while the buttons below are kept by their
            // ButtonExt component.
            s.GuidePanel = panel.Node("GuidePanel").Size(760, 500).Pos(0, 120).go();
            s.Diamond50 = panel.Node("Diamond50").Size(200, 80).Pos(-200, -220).go();
            s.Diamond5 = panel.Node("Diamond5").Size(200, 80).Pos(200, -220).go();
            s.ButtonGo = AddButton(panel, "ButtonGo", "去添加", 34).Pos(-180, -360).Get<ButtonExt>();
            s.ButtonDailyReward = AddButton(panel, "ButtonDailyReward", "领取", 34).Pos(180, -360).Get<ButtonExt>();
            s.ButtonClose = AddButton(panel, "ButtonClose", "关闭", 30).Anchor(engine::ui::TopRight).Pos(-80, -50)
                                .Size(130, 80).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

}  // namespace Tolmek_HotFix
