// The debug screen "DebugUI": the console with nothing added, on a template built in code (the
// toggle at the top right, the groups above, the log list with its filters, search and clear below).
#include "engine/ui/builder.h"
#include "game/debug/panels/debug_ui_base.h"
#include "game/debug/panels/test_pages.h"
#include "game/ui/button_ext.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

class DebugUI : public DebugUIBase {
public:
    static constexpr const char* kName = "DebugUI";
};

namespace {
namespace ui = engine::ui;
using engine::Color;

// A vertical list that grows with its content, inside a scroll view of w by h at (x, y) from the top.
engine::RectTransform* List(ui::W& parent, const char* name, float y, float h) {
    ui::W view = parent.ScrollView(name, true).Anchor(ui::Top).Pos(0, y).Size(1040, h);
    ui::W column = view.Find("Viewport/Content").Column("List", 4).Anchor(ui::StretchTop).Pivot(0.5f, 1).FitContent(false, true);
    return column.rect();
}
}  // namespace

void DebugUIBase::RegisterTemplate() {
    RegisterScreen<DebugUI>(
        DebugUI::kName,
        [](ui::W& root, DebugUI& s) {
            root.RaycastTarget(false);
            ui::W panels = root.Panel("Panels", Color{0, 0, 0, 0.8f}).Stretch();
            s.panels = panels.go();
            s.trans_groups = List(panels, "Groups", -120, 900);
            ui::W bar = panels.Node("LogBar").Anchor(ui::Top).Pos(0, -1040).Size(1040, 80);
            s.tog_info = bar.Toggle("tog_info", "信息", true).Anchor(ui::Left).Pos(0, 0).Size(170, 60).Get<engine::Toggle>();
            s.tog_warn = bar.Toggle("tog_warn", "警告", true).Anchor(ui::Left).Pos(180, 0).Size(170, 60).Get<engine::Toggle>();
            s.tog_error = bar.Toggle("tog_error", "错误", true).Anchor(ui::Left).Pos(360, 0).Size(170, 60).Get<engine::Toggle>();
            s.input_logSearch = bar.InputField("input_logSearch", "搜索", 28).Anchor(ui::Left).Pos(540, 0).Size(330, 64)
                                    .Get<engine::InputField>();
            s.btn_clear = AddButton(bar, "btn_clear", "清空", 30).Anchor(ui::Right).Pos(0, 0).Size(150, 64).Get<ButtonExt>();
            s.trans_logs = List(panels, "Logs", -1140, 760);
            ui::W toggle = root.Toggle("Toggle", "", false).Anchor(ui::TopRight).Pos(-20, -20).Size(90, 90);
            s.toggle = toggle.Get<engine::Toggle>();
            s.toggleCanvasGroup = toggle.Add<engine::CanvasGroup>();
            // The test pages beside the console build their groups when they are created.
            root.Add<NorraModules::TestAd>();
            root.Add<NorraModules::TestAuth>();
            root.Add<NorraModules::TestNative>();
            root.Add<NorraModules::TestTools>();
            root.Add<NorraModules::TestPay>();
        },
        ScreenLook{false, false});
}

namespace {
[[maybe_unused]] const bool kInstalled = (DebugUIBase::RegisterTemplate(), true);
}  // namespace

}  // namespace Tolmek_HotFix
