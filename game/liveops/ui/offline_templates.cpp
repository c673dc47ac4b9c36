// The offline pop-up's and the main screen button's templates, built in code on the 1080 x 1920 canvas.
#include "engine/ui/builder.h"
#include "game/liveops/ui/offline_ui.h"
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix {

namespace {
namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kGold = Color::FromBytes(255, 204, 51);
const Color kGreen = Color::FromBytes(60, 150, 60);
}  // namespace

// The builder stores each label and button it makes in the matching Ref on the OfflineUI instance.
// The code in offline_ui.cpp tests those Refs for null before use, so a widget removed here simply
// stops being filled or clicked.
void OfflineUI::RegisterTemplate() {
    RegisterScreen<OfflineUI>(
        kName,
        [](ui::W& root, OfflineUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(860, 900);
            TopText(panel, "Txt_Title", "离线收益", 56, kInk, 0, -40, 700, 90);
            TopText(panel, "Txt_Hint", "店长不在的时候，餐厅也在营业哦~", 34, kInk, 0, -150, 760, 60);
            // RaycastTarget(false) keeps this backdrop from taking pointer input, since it is only
            // decoration behind the time labels.
            ui::W clock = panel.Panel("Trans_Time", Color::FromBytes(250, 232, 200)).Anchor(ui::Top).Pos(0, -240).Size(760, 200)
                              .RaycastTarget(false);
            TopText(clock, "Txt_TimeLabel", "已累计（分钟）", 34, kInk, -180, -30, 360, 60);
            s.Txt_OfflineTime = TopText(clock, "Txt_OfflineTime", "0", 60, kInk, 200, -20, 300, 80).Get<TextExt>();
            s.Txt_OfflineTimeLimit = TopText(clock, "Txt_OfflineTimeLimit", "", 32, kInk, 0, -120, 700, 56).Get<TextExt>();
            ui::W gold = panel.Node("Trans_Gold").Anchor(ui::Top).Pos(0, -480).Size(760, 110);
            // The gold square and the glyph over it share one position and size, so move or resize
            // them together.
            gold.Panel("Img_Gold", kGold).Anchor(ui::Left).Pos(150, 0).Size(90, 90).RaycastTarget(false);
            AddText(gold, "Txt_GoldIcon", "金", 40).Anchor(ui::Left).Pos(150, 0).Size(90, 90).Align(engine::TextAnchor::MiddleCenter);
            s.Txt_Amount = AddText(gold, "Txt_Amount", "0", 56).Anchor(ui::Left).Pos(260, 0).Size(400, 100)
                               .Align(engine::TextAnchor::MiddleLeft).Color(kInk).Get<TextExt>();
            // The two pay buttons sit at x -200 and 200 and are 320 wide, so they span -360 to -40
            // and 40 to 360, with 80 between them.
            ui::W once = TopButton(panel, "Btn_Receive", "领取", -200, -650, 320, 120, 40);
            s.Btn_Receive = once.Get<ButtonExt>();
            // The label starts empty because Render writes it, together with the number of videos
            // left.
            ui::W twice = TopButton(panel, "Btn_DoubleReceive", "", 200, -650, 320, 120, 34);
            twice.Color(Color::FromBytes(120, 200, 90));
            // The button's own label is found by its child name "Txt" and moved to the top edge,
            // which makes room for the doubled amount at the bottom. Renaming that child in the
            // button helper would break this lookup.
            s.Txt_ADBtn = twice.Find("Txt").Anchor(ui::Top).Pos(0, -8).Size(320, 60).Get<TextExt>();
            s.Txt_DoubleAmount = AddText(twice, "Txt_DoubleAmount", "0", 32).Anchor(ui::Bottom).Pos(0, 8).Size(320, 50)
                                     .Align(engine::TextAnchor::MiddleCenter).Color(kInk).Get<TextExt>();
            s.Btn_DoubleReceive = twice.Get<ButtonExt>();
            s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -800, 240, 76, 32).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

// The component sits on the root while the visible button is a child. Refresh switches only the
// child on and off, so hiding the button does not deactivate the object that listens for refresh
// events.
void OfflineButton::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        return BuildInactive(kTemplate, parent, [](ui::W& root) {
            root.Anchor(ui::BottomRight).Pos(-20, 390).Size(200, 120);
            ui::W b = AddButton(root, "Btn_Offline", "", 30).Stretch();
            b.Color(Color::FromBytes(255, 236, 200));
            // The caption takes 6 + 50 = 56 units from the top and the amount 8 + 56 = 64 from the
            // bottom, which fills the height of 120 exactly.
            b.Find("Txt").Anchor(ui::Top).Pos(0, -6).Size(200, 50).Get<TextExt>()->text("离线收益");
            b.Find("Txt").Color(kInk);
            ui::W plain = AddText(b, "Txt_Amount", "", 34).Anchor(ui::Bottom).Pos(0, 8).Size(200, 56)
                              .Align(engine::TextAnchor::MiddleCenter).Color(kInk);
            // Same place and size as the plain amount: Refresh gives both the same text and shows
            // one of them, green when the state is Ready.
            ui::W green = AddText(b, "Txt_GreenAmount", "", 34).Anchor(ui::Bottom).Pos(0, 8).Size(200, 56)
                              .Align(engine::TextAnchor::MiddleCenter).Color(kGreen);
            green.Active(false);
            auto* button = root.Add<OfflineButton>();
            button->Btn_Offline = b.Get<ButtonExt>();
            button->Txt_Amount = plain.Get<TextExt>();
            button->Txt_GreenAmount = green.Get<TextExt>();
            // Starts hidden, so nothing shows before the first Refresh has read the state from
            // OfflineManager.
            b.Active(false);
        });
    });
}

}  // namespace Tolmek_HotFix
